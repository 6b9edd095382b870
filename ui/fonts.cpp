#include "fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvane::ui {

namespace {
// The bitmap "MS Sans Serif" serves the window font (11 pixels, its 13-pixel strike) well, but
// it has no bold, bitmap glyphs are not emboldened, and Qt does not reach its larger
// strikes; bold and larger text takes a scalable sans serif face of similar proportions.
bool bitmapFaces = false;
// On a scaled screen the point sizes stay as they are: 8 points is 10.67 pixels at 96 dpi, which
// the layout's 11-pixel figure rounds, and the scalable faces, a little wider than the bitmap
// ones, then fit the captions into the space the layout gives them.
bool scaledScreen = false;
const QString ScalableFace = QStringLiteral("Liberation Sans");
constexpr int BitmapPixels = 11;
}  // namespace

void InstallWindowFonts() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    scaledScreen = screen != nullptr && screen->devicePixelRatio() != 1.0;
    if (!scaledScreen) {
        bitmapFaces = true;
        for (const char* path :
             {"/usr/share/wine/fonts/ms_sans_serif.ttf", "/usr/share/wine/fonts/fixedsys.ttf"}) {
            const QString file = QString::fromLatin1(path);
            bitmapFaces =
                bitmapFaces && QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
        }
    }
    // Used where the faces above are not loaded.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), ScalableFace);
    QFont::insertSubstitution(QStringLiteral("Fixedsys"), QStringLiteral("Liberation Mono"));
}

void UsePixelHeights(QWidget* root) {
    const auto convert = [](QWidget* widget) {
        if (!widget->testAttribute(Qt::WA_SetFont)) {
            return;  // inherits its parent's font, converted already
        }
        QFont font = widget->font();
        if (font.pointSizeF() > 0 && !scaledScreen) {
            font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
        }
        if (bitmapFaces && font.family() == QLatin1String("MS Sans Serif") &&
            (font.bold() || font.pixelSize() != BitmapPixels)) {
            font.setFamily(ScalableFace);
        }
        widget->setFont(font);
    };
    convert(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        convert(child);
    }
}

}  // namespace orvane::ui
