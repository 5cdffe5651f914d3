#pragma once

#include "indication/board_checks.h"
#include "lesson/fake_captions.h"

#include <QtGlobal>

// The check behind the button named `button`.
inline const indication::BoardCheck& checkByButton(const QString& button)
{
    for (const indication::BoardCheck& c : indication::boardChecks())
        if (c.buttonName == button)
            return c;
    qFatal("no such button");
}
