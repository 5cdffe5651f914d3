#include "ui/fonts.h"

#include <QString>
#include <QStringList>

namespace ui {

QFont font(int pixelHeight, int style)
{
    QFont f(QString::fromLatin1(kFamily));
#ifdef Q_OS_WIN
    // Windows has the family, but only as a bitmap font of a few sizes that does not scale
    // with the display. Arial has the widths of Liberation Sans, which the pages fit.
    f.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Tahoma")});
#endif
    f.setPixelSize(pixelHeight);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setStrikeOut(style & StrikeOut);
    // The family's stand-in (Liberation Sans, Arial on Windows) holds every letter and sign
    // the lesson writes; without merging, Qt asks the font system for no fallback list, a few
    // milliseconds before the first frame.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

void installFontSubstitutes()
{
    // Liberation Sans keeps the narrow widths the page geometry was laid out for.
    QFont::insertSubstitutions(QString::fromLatin1(kFamily),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

} // namespace ui
