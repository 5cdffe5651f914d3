"""Starts the screen reader with its debug log written line by line, and with a speech server
that says nothing aloud.

It writes the log through a buffer of its own, and a test waiting for a line would wait for
the next lines. What it says is read from that log, where it writes each text before it
hands it to its speech server; a real one adds nothing to that, and under load it sometimes
stopped answering, which left the screen reader waiting for it, mute for the rest of a run.

    orca_line_by_line.py LOG [ORCA OPTIONS...]
"""

import builtins
import runpy
import sys
import types

log = sys.argv[1]
_open = builtins.open


def open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


def silent_speech_factory():
    """A speech server factory module whose one server takes every text and drops it."""
    from orca import speechserver

    class SpeechServer(speechserver.SpeechServer):
        _one = None

        @staticmethod
        def getFactoryName():
            return "silent"

        @staticmethod
        def getSpeechServers():
            return [SpeechServer.getSpeechServer()]

        @staticmethod
        def getSpeechServer(info=None):
            if SpeechServer._one is None:
                SpeechServer._one = SpeechServer()
            return SpeechServer._one

        def getInfo(self):
            return ["silent", "silent"]

        def getVoiceFamilies(self):
            return []

    module = types.ModuleType("silent_speech")
    module.SpeechServer = SpeechServer
    return module


builtins.open = open_line_by_line
sys.modules["silent_speech"] = silent_speech_factory()
from orca import settings  # noqa: E402  (after the factory, before the screen reader starts)

settings.speechServerFactory = "silent_speech"
settings.speechFactoryModules = ["silent_speech"]
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
