/*
 * Draws a fixed-size splash dialog and shows a version label over it, with all artwork painted in
 * paintEvent rather than taken from images. The constructor builds the label, two buttons and a
 * FormTimer, then runs Form_Load, which publishes General::VersionString and enables the timer.
 * When the timer fires, Timer1_Timer shows the main menu, loading it first if needed, and hides
 * the splash. Close, Escape and the close box only hide the window, so the same instance can be
 * shown again. Both buttons are hidden at construction, and nothing in this file shows them.
 */
#include "frmSplash.h"

#include "platform/Fonts.h"
#include "platform/FormTimer.h"
#include "shared/General.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <cmath>

namespace {
constexpr int SplashWidth = 500;
constexpr int SplashHeight = 295;
} // namespace

frmSplash::frmSplash(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Quillfen"));
    setFixedSize(SplashWidth, SplashHeight);
    setModal(false);

    versionLabel = new QLabel(this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setFont(Fonts::Design(QStringLiteral("Times New Roman"), 15.75));
    QPalette pal = versionLabel->palette();
    pal.setColor(QPalette::WindowText, QColor(70, 120, 255));
    versionLabel->setPalette(pal);

    const QString buttonStyle = QStringLiteral(
        "QPushButton { background-color: #141428; color: white; border: 1px solid #3c50ff; }"
        "QPushButton:hover { background-color: #23234a; }"
        "QPushButton:pressed { background-color: #0000a0; }");
    Command3 = new QPushButton(QStringLiteral("Website..."), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(408, 224, 81, 25);
    Command2 = new QPushButton(QStringLiteral("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(408, 256, 81, 25);
    for (QPushButton *b : {Command2, Command3}) {
        b->setFont(Fonts::Design(QStringLiteral("MS Sans Serif"), 8));
        b->setStyleSheet(buttonStyle);
        // Without this, a focused button in a QDialog becomes the default, and Enter would press
        // Close or Website.
        b->setAutoDefault(false);
        b->hide();
    }
    connect(Command2, &QPushButton::clicked, this, [this]() { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this]() { Command3_Click(); });

    // Form_Load enables the timer, so counting starts only after the version text is set.
    Timer1 = new FormTimer(this, 5000, false, QStringLiteral("Timer1"));
    Timer1->SetHandler([this]() { Timer1_Timer(); });

    Form_Load();
}

QString frmSplash::MakeVersionString(int major, int minor, int revision)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) +
           QString::number(revision);
}

void frmSplash::Form_Load()
{
    General::VersionString =
        MakeVersionString(QUILLFEN_VERSION_MAJOR, QUILLFEN_VERSION_MINOR, QUILLFEN_VERSION_PATCH);
    // The label's text is set before sizeHint is read below, so the measured size fits the real
    // version text.
    versionLabel->setText(QStringLiteral("Version ") + General::VersionString);
    // Designed at 8, 176, 98 x 23; grown when the mapped face needs more room.
    const QSize need = versionLabel->sizeHint();
    // The designed size acts as a minimum and is only ever grown; a 120 x 20 hint, for example,
    // gives 124 x 23.
    versionLabel->setGeometry(8, 176, qMax(98, need.width() + 4), qMax(23, need.height()));
    Timer1->SetEnabled(true);
}

void frmSplash::Timer1_Timer()
{
    // The timer is switched off first, so it fires once and the menu is not shown again on a later
    // tick.
    Timer1->SetEnabled(false);
    MainMenu &menu = Forms::mainMenu();
    if (!menu.Loaded())
        menu.Load();
    menu.show();
    hide();
}

void frmSplash::Command2_Click()
{
    hide();
}

void frmSplash::Command3_Click()
{
    const QString folder =
        General::AppPath.isEmpty() ? QCoreApplication::applicationDirPath() : General::AppPath;
    // The page travels with the program; nothing is fetched from elsewhere.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder + QStringLiteral("/about.html")));
}

void frmSplash::reject()
{
    // Routing through Command2_Click means QDialog's own reject never runs, so the dialog is
    // hidden in the same way as with Close.
    Command2_Click();
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();

    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0.0, QColor(0, 0, 0));
    sky.setColorAt(0.6, QColor(6, 8, 40));
    sky.setColorAt(1.0, QColor(12, 16, 80));
    p.fillRect(r, sky);

    // A histogram with its bell curve, the program's subject in one picture.
    const double baseY = 262;
    const double left = 190;
    const double span = 200;
    const int bars = 9;
    const double barW = span / bars;
    // This is the unscaled bell, 1 at z = 0, so the 95 and 105 multipliers below are peak heights
    // in pixels.
    auto density = [](double z) { return std::exp(-z * z / 2); };
    for (int i = 0; i < bars; ++i) {
        // Each bar samples the bell at its own centre across z from -3 to 3: bar 0 uses -2.667,
        // and bar 4 uses 0, which gives the full 95.
        const double z = -3.0 + (i + 0.5) * 6.0 / bars;
        const double h = 95 * density(z);
        // A 1-pixel inset on each side leaves a 2-pixel gap between neighbouring bars of width
        // 200/9, about 22.2.
        const QRectF bar(left + i * barW + 1, baseY - h, barW - 2, h);
        QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
        fill.setColorAt(0, QColor(40, 70, 230, 200));
        fill.setColorAt(1, QColor(10, 20, 110, 200));
        p.fillRect(bar, fill);
    }
    QPainterPath curve;
    for (int k = 0; k <= 120; ++k) {
        const double z = -3.2 + k * 6.4 / 120;
        // The same z-to-x mapping is used as for the bars, but z runs from -3.2 to 3.2, so the
        // curve overhangs them by about 6.7 px. Its peak of 105 stands 10 px above the middle bar.
        const QPointF pt(left + (z + 3.0) / 6.0 * span, baseY - 105 * density(z));
        if (k == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    p.setPen(QPen(QColor(100, 250, 100), 2.5));
    p.drawPath(curve);
    p.setPen(QPen(QColor(90, 110, 200), 1));
    // The baseline runs 12 px past the bars at each end, which also covers the curve's overhang.
    p.drawLine(QPointF(left - 12, baseY), QPointF(left + span + 12, baseY));

    // A quill stroke under the name.
    QPainterPath quill;
    quill.moveTo(30, 128);
    quill.cubicTo(140, 108, 300, 140, 470, 104);
    p.setPen(QPen(QColor(60, 90, 255), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(quill);

    QFont title = Fonts::Design(QStringLiteral("Times New Roman"), 40, true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(26, 22, 460, 80), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Quillfen"));

    p.setFont(Fonts::Design(QStringLiteral("Times New Roman"), 13, false));
    p.setPen(QColor(200, 200, 215));
    p.drawText(QRectF(30, 134, 460, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Statistics, worked out step by step"));
}
