// The main window's layout and its commands, driven through its widgets. Saving has tests of its
// own (save_test.cpp).
#include <QAccessible>
#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "contrast.h"
#include "gui_test.h"
#include "main/main_window.h"

namespace {

const QColor PaleCyan(210, 255, 255);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);

// The face of the window font: Windows draws "MS Sans Serif" in its TrueType successor (fonts.cpp).
#if defined(Q_OS_WIN)
const char* const Sans = "Microsoft Sans Serif";
#else
// QFont::family() returns the family that was asked for, not the face the system found, so this
// name is expected even where no such font is installed.
const char* const Sans = "MS Sans Serif";
#endif

// Where `widget` paints its text, as its own rendering shows it: the bounds of the pixels inside
// `area` (widget coordinates) that lie nearer its text colour than its background colour, in
// logical pixels of its parent. With `leading` > 0 only that many logical pixels from the text's
// left edge count: the first letters of a caption, which have no descenders.
QRectF TextInk(QWidget* widget, const QRect& area, double leading = 0) {
    // The grabbed image is in device pixels, while `area` and the result are in logical ones.
    // Every coordinate is multiplied by `scale` on the way in and divided by it on the way out.
    const QImage image = widget->grab().toImage();
    const double scale = image.devicePixelRatio();
    const QColor text = widget->palette().color(widget->foregroundRole());
    const QColor background = widget->palette().color(widget->backgroundRole());
    // The sum of the differences in red, green and blue, from 0 to 765. Comparing the distances to
    // the two colours sorts the blended pixels at the edges of smoothed letters to the nearer
    // side.
    const auto distance = [](QRgb a, const QColor& b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
               std::abs(qBlue(a) - b.blue());
    };
    // QRect's right and bottom are the last pixels inside, so one is added before scaling and
    // taken off after it. At scale 2, columns 0 to 9 become 0 to 19; scaling the 9 alone would
    // give 18 and lose a column.
    const QRect pixels(QPoint(std::lround(area.left() * scale), std::lround(area.top() * scale)),
                       QPoint(std::lround((area.right() + 1) * scale) - 1,
                              std::lround((area.bottom() + 1) * scale) - 1));
    // Finds the ink no further right than `lastColumn`, a device pixel column. The result is an
    // empty rectangle when no pixel is nearer the text colour.
    const auto bounds = [&](int lastColumn) {
        QRect ink;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= std::min(pixels.right(), lastColumn); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (distance(pixel, text) < distance(pixel, background)) {
                    // Uniting with the empty starting rectangle gives the pixel itself, so the
                    // first hit needs no case of its own.
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    };
    QRect ink = bounds(pixels.right());
    if (leading > 0 && !ink.isEmpty()) {
        // The second pass measures from the ink found by the first, not from the widget's edge.
        // With ink starting at column 10, `leading` 14 and scale 2, the last column is 10 + 28 - 1
        // = 37, which makes 28 columns.
        ink = bounds(ink.left() + static_cast<int>(leading * scale) - 1);
    }
    if (ink.isEmpty()) {
        return {};
    }
    // Built from position and size, so unlike a QRect's, the right and bottom of the result lie
    // just past the last ink pixel. Adding the widget's position lets a caption and a field with
    // the same parent be compared directly.
    return QRectF(ink.left() / scale, ink.top() / scale, ink.width() / scale, ink.height() / scale)
        .translated(widget->pos());
}

}  // namespace

// init() makes a window for each test and each data row but does not show it. Tests that depend on
// focus, on painting or on the layout of a page show it themselves, and those that send keys to
// the focused widget first wait until the window is active.
class MainWindowTest : public QObject, WindowFixture {
    Q_OBJECT

public slots:
    // Stands in for the browser: QDesktopServices hands every https address here.
    void openUrl(const QUrl& url) { opened << url; }

private:
    // Addresses in the order they were opened. The test object outlives its tests, so init()
    // empties the list.
    QList<QUrl> opened;
    QStringList offeredNames;  // what the save dialog offered each time; the user cancels

    QPlainTextEdit* Memo() { return W<QPlainTextEdit>("MemoInterpretations"); }

private slots:
    void init() {
        offeredNames.clear();
        orvane::ui::Surroundings surroundings;
        // Takes the place of the save dialog, so none opens. It notes the name it was offered and
        // returns an empty optional, which stands for a cancelled dialog.
        surroundings.chooseSaveFile = [this](QWidget*, const QString& last) {
            offeredNames << last;
            return std::optional<QString>();
        };
        OpenWindow(surroundings);
        opened.clear();
        // Qt calls the handler by its name, so openUrl has to stay a slot that takes a QUrl. Plain
        // http is caught as well, so that a link of either kind ends up in `opened` and not in a
        // browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    }
    void cleanup() {
        // The handlers are registered for the whole process, not for the window, so they have to
        // be taken back separately.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        window.reset();
    }

    void windowFrame() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Orvane"));
        QCOMPARE(window->size(), QSize(635, 516));
        // Equal smallest and largest sizes are what keeps the user from resizing the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->pos(), QPoint(147, 26));
    }

    // Controls whose place and size the layout fixes, relative to their parents.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        // The figures fit together: the grid's 96 and Panel4's 539 make the window's width of 635.
        // Within Panel4, PageControl1 ends at 1 + 369 = 370, where Panel2 begins, and Panel2 ends
        // at 515, one pixel short of the height of 516.
        const struct {
            const char* name;
            const char* parent;
            QRect bounds;
        } rows[] = {
            {"StringGrid1", "fMain", {0, 0, 96, 516}},
            {"Panel4", "fMain", {96, 0, 539, 516}},
            {"Panel2", "Panel4", {1, 370, 537, 145}},
            {"Panel3", "Panel2", {1, 1, 535, 49}},
            {"Label10", "Panel3", {0, 0, 535, 65}},
            {"PageControl1", "Panel4", {1, 1, 537, 369}},
            {"RGSystem", "Panel1", {1, 1, 527, 35}},
            {"EditName", "Panel1", {11, 38, 454, 23}},
            {"EditOneToOne", "Panel1", {13, 78, 450, 23}},
            {"EditDDEachName", "Panel1", {135, 104, 268, 23}},
            {"EditSDEachName", "Panel1", {169, 130, 192, 23}},
            {"EditDDAll", "Panel1", {195, 156, 39, 23}},
            {"EditFinalDigit", "Panel1", {206, 182, 21, 23}},
            {"MemoInterpretations", "Panel1", {1, 216, 527, 105}},
            {"StatusBar1", "Panel1", {1, 321, 527, 19}},
            {"Edit1", "TabSheet2", {49, 71, 128, 21}},
            {"Labelexample", "TabSheet2", {48, 42, 228, 15}},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.name << row.parent << row.bounds;
        }
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        auto* widget = W<QWidget>(name.toLatin1().constData());
        // A widget's geometry is relative to its parent, so the same figures under another parent
        // would mean another place on the screen.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), bounds);
    }

    // Each page shows 529 x 341 pixels, filled by the name page's panel.
    void pages() {
        auto* pages = W<QTabWidget>("PageControl1");
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("Name"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Birthdate"));
        // The window opens on the second page, so a test of the name page has to switch to index 0
        // first.
        QCOMPARE(pages->currentIndex(), 1);
        // The tab widget gives its pages their final size when it is laid out for showing; before
        // that the sizes would say nothing.
        window->show();
        QCOMPARE(W<QWidget>("TabSheet2")->size(), QSize(529, 341));
        pages->setCurrentIndex(0);
        QCOMPARE(W<QWidget>("Panel1")->geometry(), QRect(0, 0, 529, 341));
    }

    // Labels size themselves to their text: the left edge stays where the layout puts it, or
    // the right edge for right-aligned ones, and no text is cut off.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("anchor");  // top-left, or top-right when right-aligned
        // A null text marks a row whose wording is not pinned: labels() then asks just for some
        // text at the right place.
        const struct {
            const char* name;
            const char* text;
            QPoint anchor;
        } rows[] = {
            {"Label6", "Each Letter Represented by a Digit", {15, 64}},
            {"Label1", "Double Digit Each Name", {15, 106}},
            {"Label2", "Single Digit Each Name", {54, 131}},
            {"Label3", "Double Digit for All Names", {68, 156}},
            {"Label4", "Single Digit Final", {125, 181}},
            {"Label11", "Enter birthdate number", {48, 9}},
            {"Label12",
             "Use no date format. Simply enter 8 numerals to represent the date.",
             {48, 26}},
            {"Labelfirstslash", "/", {101, 94}},
            {"Labelsecondslash", "/", {135, 94}},
            {"Label5", nullptr, {191, 59}},
            {"Label7", nullptr, {191, 78}},
            {"Label8", nullptr, {191, 97}},
            {"Label9", nullptr, {191, 117}},
            {"LabelLink1", nullptr, {212, 59}},
            {"LabelLink2", nullptr, {212, 78}},
            {"LabelLink3", nullptr, {212, 97}},
            {"LabelLink4", nullptr, {212, 117}},
        };
        for (const auto& row : rows) {
            // fromUtf8 makes a null QString of a null pointer, and labels() tells that from a text
            // by isNull().
            QTest::newRow(row.name) << row.name << QString::fromUtf8(row.text) << row.anchor;
        }
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, anchor);
        if (const QString why = WhyNotTheMeasuredFaces(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        auto* label = W<QLabel>(name.toLatin1().constData());
        if (!text.isNull()) {
            QCOMPARE(label->text(), text);
        }
        QVERIFY(!label->text().isEmpty());
        const bool right = label->alignment() & Qt::AlignRight;
        // topRight() is the last pixel inside the label, not the one after it: a label at x = 10
        // that is 20 wide gives 29.
        QCOMPARE(right ? label->geometry().topRight() : label->geometry().topLeft(), anchor);
        QVERIFY2(label->width() >= label->sizeHint().width(), "text cut off");
    }

    void colours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        // An edit field or a grid paints its background in the Base role, whereas the links below
        // are checked by WindowText, the role of a label's letters.
        for (const char* name :
             {"StringGrid1", "MemoInterpretations", "EditOneToOne", "EditDDEachName",
              "EditSDEachName", "EditDDAll", "EditFinalDigit"}) {
            QTest::newRow(name) << name << int(QPalette::Base) << PaleCyan;
        }
        QTest::newRow("EditName") << "EditName" << int(QPalette::Base) << White;
        for (const char* name : {"LabelLink1", "LabelLink2", "LabelLink3", "LabelLink4"}) {
            QTest::newRow(name) << name << int(QPalette::WindowText) << Blue;
        }
    }
    void colours() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        auto* widget = W<QWidget>(name.toLatin1().constData());
        // The Active group is named outright because the window is not shown here; without it the
        // answer would depend on the window's current state.
        QCOMPARE(widget->palette().color(QPalette::Active, QPalette::ColorRole(role)), colour);
    }

    // An empty family: bold and large text may get a scalable face in place of the bitmap one.
    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::newRow("window") << "fMain" << Sans << 11 << false << false;
        QTest::newRow("caption") << "Label6" << Sans << 11 << false << false;
        QTest::newRow("memo") << "MemoInterpretations" << Sans << 11 << false << false;
        QTest::newRow("birthdate") << "Edit1" << Sans << 11 << false << false;
        QTest::newRow("name") << "EditName"
                              << "Fixedsys" << 11 << false << false;
        QTest::newRow("result") << "EditOneToOne"
                                << "Fixedsys" << 11 << false << false;
        QTest::newRow("grid") << "StringGrid1"
                              << "" << 11 << true << false;
        QTest::newRow("heading") << "Label11"
                                 << "" << 11 << true << false;
        QTest::newRow("blurb") << "Label10"
                               << "" << 11 << true << false;
        QTest::newRow("title") << "Label5"
                               << "" << 11 << true << false;
        QTest::newRow("link") << "LabelLink2"
                              << "" << 11 << true << true;
        QTest::newRow("primary") << "Labelprimary"
                                 << "" << 19 << false << false;
        QTest::newRow("final") << "Labelfinal"
                               << "" << 19 << false << false;
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        // Find searches the children of the window and not the window itself, so "fMain" needs a
        // case of its own.
        const QWidget* widget =
            name == QLatin1String("fMain") ? window.get() : W<QWidget>(name.toLatin1().constData());
        const QFont font = widget->font();
        if (!family.isEmpty()) {
            QCOMPARE(font.family(), family);
        }
        // pixelSize() is -1 for a font that was set in points, so this also checks that the size
        // is given in pixels and does not vary with the screen's resolution.
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
    }

    // Each caption's text lines up with its result field's text and keeps clear of the field, in
    // whatever faces the screen gets (the ui.main_window_scaled tests run this on scaled screens).
    void captionsLineUpWithTheirFields_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("beside");  // or above it
        QTest::newRow("Label6") << "Label6"
                                << "EditOneToOne" << false;
        QTest::newRow("Label1") << "Label1"
                                << "EditDDEachName" << true;
        QTest::newRow("Label2") << "Label2"
                                << "EditSDEachName" << true;
        QTest::newRow("Label3") << "Label3"
                                << "EditDDAll" << true;
        QTest::newRow("Label4") << "Label4"
                                << "EditFinalDigit" << true;
    }
    void captionsLineUpWithTheirFields() {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        QFETCH(bool, beside);
        if (const QString why = WhyNotTheMeasuredFaces(); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        window->show();
        // The captions and fields are on the name page, which is hidden when the window opens.
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        auto* label = W<QLabel>(caption.toLatin1().constData());
        auto* edit = W<QLineEdit>(field.toLatin1().constData());
        const QRectF captionInk = TextInk(label, label->rect());
        // The results are digits, which stand on the baseline; so do the first two letters of
        // every caption.
        const QRectF fieldInk = TextInk(edit, edit->rect().adjusted(3, 3, -3, -3));
        // Limits the measured ink to about the width of the first two letters. In "Double Digit
        // Each Name" the g reaches below the baseline, so the bottom of the whole caption could
        // not be compared with that of the digits.
        const QRectF captionStem =
            TextInk(label, label->rect(), label->fontMetrics().horizontalAdvance(label->text(), 2));
        // Without ink the comparisons below would have nothing to measure. The test types no name,
        // so the fields have to show a result as soon as the window opens.
        QVERIFY(!captionInk.isEmpty() && !fieldInk.isEmpty());
        const QByteArray where = QStringLiteral("caption text %1, field text %2")
                                     .arg(QDebug::toString(captionInk), QDebug::toString(fieldInk))
                                     .toLatin1();
        if (beside) {
            // One logical pixel of difference is allowed, which leaves room for rounding on scaled
            // screens.
            QVERIFY2(std::abs(captionStem.bottom() - fieldInk.bottom()) <= 1, where.constData());
            QVERIFY2(edit->x() - captionInk.right() >= 3, where.constData());
        } else {
            QVERIFY2(edit->y() - captionInk.bottom() >= 1, where.constData());
        }
    }

    // Every text keeps 4.5:1 contrast with what is behind it, on both pages and with the name
    // field entered and left, in a light and in a dark desktop colour scheme.
    void textsAreReadable_data() { AddSchemeRows(); }
    void textsAreReadable() {
        QFETCH(bool, dark);
        const ColourScheme scheme(dark);
        // Replaces the window from init() with one made while `scheme` is in force, so that the
        // colours chosen during construction are tested too.
        OpenWindow();
        window->show();
        window->activateWindow();
        // The steps below move the focus, and a field takes it only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* pages = W<QTabWidget>("PageControl1");
        // The steps build on one another: the third relies on the second having brought up the
        // name page, and the fourth takes the focus from the field that the third entered.
        const std::function<void()> steps[] = {
            [] {},  // the birthdate page, as the window opens
            [&] { pages->setCurrentIndex(0); }, [&] { Name()->setFocus(); },  // pale yellow
            [&] { W<QRadioButton>("RGSystemItem0")->setFocus(); },  // the name field left: white
        };
        for (const auto& step : steps) {
            step();
            // The check runs after each step and lists the failing texts together, so one failure
            // message names them all.
            const QStringList unreadable = UnreadableTexts(window.get());
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
        }
    }

    void resultFieldsAreReadOnlyDisplays() {
        for (const char* name :
             {"EditOneToOne", "EditDDEachName", "EditSDEachName", "EditDDAll", "EditFinalDigit"}) {
            auto* field = W<QLineEdit>(name);
            QVERIFY2(field->isReadOnly(), name);
            // Only the Tab bit has to be clear. A field may still take the focus by a click, for
            // instance to select and copy a result.
            QVERIFY2(!(field->focusPolicy() & Qt::TabFocus), name);
        }
        QVERIFY(Memo()->isReadOnly());
        QVERIFY(!(Memo()->focusPolicy() & Qt::TabFocus));
        QCOMPARE(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(Memo()->toolTip().contains(QLatin1String("Right-click")));
        QVERIFY(W<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
        auto* system = W<QGroupBox>("RGSystem");
        QCOMPARE(system->title(), QStringLiteral("System"));
        QCOMPARE(W<QRadioButton>("RGSystemItem0")->text(), QStringLiteral("Chaldean"));
        QCOMPARE(W<QRadioButton>("RGSystemItem1")->text(), QStringLiteral("Pythagorean"));
        QVERIFY(W<QRadioButton>("RGSystemItem0")->isChecked());
    }

    void letterGrid() {
        auto* grid = W<QTableView>("StringGrid1");
        // One heading row and 26 letters.
        QCOMPARE(grid->model()->rowCount(), 27);
        QCOMPARE(grid->model()->columnCount(), 2);
        QVERIFY(!grid->horizontalHeader()->isVisible());
        QVERIFY(!grid->verticalHeader()->isVisible());
        QVERIFY(!grid->showGrid());
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!(grid->focusPolicy() & Qt::TabFocus));
        for (int column = 0; column < 2; ++column) {
            // Two columns of 45 make 90, which fits the grid's width of 96; 27 rows of 19 make
            // 513, which fits its height of 516. That is why the scroll bars can stay off.
            QCOMPARE(grid->columnWidth(column), 45);
        }
        for (int row = 0; row < 27; ++row) {
            QCOMPARE(grid->rowHeight(row), 19);
        }
        // The grid shows the table's cells: the header row, then each letter and its Chaldean
        // value.
        const QAbstractItemModel* cells = grid->model();
        QCOMPARE(cells->index(0, 0).data().toString(), QStringLiteral("Letter"));
        QCOMPARE(cells->index(0, 1).data().toString(), QStringLiteral("Number"));
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // One digit for each letter in alphabetical order. Row 6 reads index 5 of both strings: F
        // and 8.
        const QString values = QStringLiteral("12345835112345781234666517");
        for (int row = 1; row < 27; ++row) {
            QCOMPARE(cells->index(row, 0).data().toString(), letters.at(row - 1));
            QCOMPARE(cells->index(row, 1).data().toString(), values.at(row - 1));
        }
        // Clicking a letter row selects the whole row; the header row cannot be selected.
        window->show();
        const QModelIndex letterB = grid->model()->index(2, 0);
        // The click goes to the viewport because visualRect() is given in the viewport's
        // coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(letterB).center());
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(grid->selectionModel()->selectedRows().first().row(), 2);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsSelectable));
        // All 27 rows show at once.
        QVERIFY(grid->visualRect(grid->model()->index(26, 1)).bottom() <
                grid->viewport()->height());
    }

    // From the tab strip: on the name page the selected system, then the name field, then back;
    // the results, the text pane and the grid are skipped.
    void tabOrder() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* tabs = W<QTabWidget>("PageControl1");
        // The tab strip has the focus when the window opens, and the walk below counts from there.
        QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
        tabs->setCurrentIndex(0);
        // Tab reaches just the selected button of the system group, so Pythagorean is not a stop.
        // The third entry shows that the round closes at the tab strip.
        const QWidget* expected[] = {W<QRadioButton>("RGSystemItem0"), W<QLineEdit>("EditName"),
                                     tabs->tabBar()};
        for (const QWidget* next : expected) {
            // The key goes to whichever widget has the focus at that moment, so each round
            // continues from where the previous one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The loop has left the focus on the tab strip, so it survives the change of page and one
        // Tab leads into the birthdate field.
        tabs->setCurrentIndex(1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), W<QLineEdit>("Edit1"));
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        const char* rows[][2] = {
            {"EditName", "Name"},
            {"EditOneToOne", "Each Letter Represented by a Digit"},
            {"EditDDEachName", "Double Digit Each Name"},
            {"EditSDEachName", "Single Digit Each Name"},
            {"EditDDAll", "Double Digit for All Names"},
            {"EditFinalDigit", "Single Digit Final"},
            {"Edit1", "Birthdate number"},
            {"StringGrid1", "Letter values"},
            {"MemoInterpretations", "Text pane"},
            {"RGSystemItem0", "Chaldean"},
            {"RGSystemItem1", "Pythagorean"},
            {"LabelLink1", "www.orvane.example/moon"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << row[0] << row[1];
        }
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(W<QWidget>(name.toLatin1().constData()));
        QVERIFY(face != nullptr);
        QCOMPARE(face->text(QAccessible::Name), spoken);
    }

    void menuItems() {
        const QList<QAction*> items = W<QMenu>("PopupMenu1")->actions();
        // The separator is an action as well and counts as one of the six.
        QCOMPARE(items.size(), 6);
        const char* texts[] = {
            "View Interpretation", "Save Interpretation", "",
            "Help Information",    "About Orvane",        "Numerology Profile..."};
        // The empty third entry in both arrays stands for the separator and keeps the indices in
        // step with `items`.
        const char* keys[] = {"Ctrl+I", "Ctrl+S", "", "F1", "Ctrl+A", "Ctrl+Shift+P"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(items[i]->isSeparator(), i == 2);
            if (i != 2) {
                QCOMPARE(items[i]->text(), QString::fromLatin1(texts[i]));
                QCOMPARE(items[i]->shortcut(), QKeySequence(QString::fromLatin1(keys[i])));
            }
        }
    }

    // The menu's keys act wherever the focus is in the window, an edit field included (which
    // would otherwise take Ctrl+A for itself).
    void commandKeys() {
        int abouts = 0;
        // The lambda refers to a local of this test, so aboutRequested must not be emitted after
        // the test returns.
        connect(window.get(), &TfMain::aboutRequested, this, [&abouts] { ++abouts; });
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        auto* name = W<QLineEdit>("EditName");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_I, Qt::ControlModifier);
        // The text begins with an empty line, which is part of what the command puts there.
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("\nThis is the Interpretation holder."));
        QTest::keyClick(name, Qt::Key_F1);
        QCOMPARE(Memo()->toPlainText(), ShownHelp);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(abouts, 1);
        QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(offeredNames.size(), 1);
        W<QLineEdit>("Edit1")->setFocus();  // hidden page: focus goes nowhere odd, keys still act
        // Sent to the window itself and not to a field, as no visible field is sure to have the
        // focus.
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(abouts, 2);
    }

    // A right-click over the text pane or over a part of the window without a menu of its own
    // brings up the command menu.
    void commandMenuPopsUp() {
        window->show();
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        // Mouse events over a scroll area arrive at its viewport, so for the text pane and the
        // grid that inner widget is the target; its object name is the one Qt gives it.
        const QList<QWidget*> places = {
            Memo()->viewport(), W<QWidget>("Label6"),
            W<QWidget>("StringGrid1")
                ->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")),
            W<QWidget>("Panel2"), W<QWidget>("LabelLink1")};
        for (QWidget* place : places) {
            QVERIFY(place != nullptr);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    place->mapToGlobal(QPoint(2, 2)));
            // A widget that does not take the event lets Qt pass it on to its parent, which is how
            // a label can bring up the menu of the window. sendEvent returns after the handling,
            // so the menu has to open without waiting for a choice.
            QApplication::sendEvent(place, &event);
            QVERIFY2(W<QMenu>("PopupMenu1")->isVisible(), qPrintable(place->objectName()));
            // Hidden again so that the next place has to open the menu itself. The menu is not a
            // QDialog, so the DialogGuard leaves it alone.
            W<QMenu>("PopupMenu1")->hide();
        }
    }

    void linksOpenTheirPages() {
        window->show();
        const char* expected[] = {
            "https://www.orvane.example/moon/index.html",
            "https://www.orvane.example/meanings/index.html",
            "https://www.orvane.example/tally/index.html",
            "https://www.orvane.example/letters/index.html",
        };
        for (int i = 0; i < 4; ++i) {
            // The labels are numbered from 1: i = 0 looks for "LabelLink1". The temporary byte
            // array lives until the statement ends, long enough for the search.
            auto* link = W<QLabel>(QStringLiteral("LabelLink%1").arg(i + 1).toLatin1().constData());
            QCOMPARE(link->focusPolicy(), Qt::NoFocus);
            // Clicks three pixels from the left edge at half height, over the start of the
            // caption.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, link->height() / 2));
            // Exactly one address for each click: a click that opened nothing, or opened its page
            // twice, would put the count off.
            QCOMPARE(opened.size(), i + 1);
            QCOMPARE(opened.last(), QUrl(QString::fromLatin1(expected[i])));
        }
        // The third caption names another site than its page's.
        const QString caption = W<QLabel>("LabelLink3")->text();
        QVERIFY(!caption.contains(opened[2].host()));
        auto* notALink = W<QLabel>("Label5");  // a product's name: nothing opens
        QTest::mouseClick(notALink, Qt::LeftButton, {}, QPoint(3, notALink->height() / 2));
        // The count is still that of the four links, so the click on the plain label has added
        // nothing.
        QCOMPARE(opened.size(), 4);
    }
};

ORVANE_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
