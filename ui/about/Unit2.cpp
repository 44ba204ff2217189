#include "ui/about/Unit2.h"

#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "ui/common/DialogFrame.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/MakerSettings.h"
#include "ui/common/ReadableColours.h"
#include "ui/common/WebLink.h"
#include "ui/common/WindowPlacement.h"

namespace {

constexpr QSize kClientSize(313, 344);

// MS Sans Serif where the system has it, else Liberation Sans, whose letters are about as wide:
// the design's label widths hold with it, where the wider default sans would wrap them onto the
// web link.
QFont SansFont(int pointSize, bool bold = false) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), font.defaultFamily()});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QFont NamedFont(const QStringList& families, int pointSize, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The link, the sentence in Label5 and the click handler all take the address from here, so what
// is shown and what is opened cannot differ.
QString WebPage() {
    return QString::fromUtf8(lexiquant::maker::kWebPage);
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setAccessibleDescription(tr("Lexiquant, its version and its maker"));
    // A fixed dialog frame: a close box, nothing to resize, minimise or maximise, no icon.
    setFixedSize(kClientSize);
    MakeCloseOnlyDialogFrame(*this);
    setFont(SansFont(8));

    // Painted in this order: a later part covers an earlier one where they overlap.
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setGeometry(0, 41, 305, 2);

    auto* link = new LinkLabel(WebPage(), this);
    link->setObjectName(QStringLiteral("Label1"));
    QFont linkFont = NamedFont({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                                QStringLiteral("DejaVu Sans")},
                               11, true);
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    lexiquant::SetReadableTextColour(link, Qt::blue, palette().color(QPalette::Window));
    link->setAccessibleDescription(tr("Opens the maker's web page in the browser"));
    link->move(48, 184);
    link->adjustSize();
    connect(link, &LinkLabel::clicked, this, &TAboutBox::Label1Click);
    Label1 = link;

    // The design's 270 pixels hold this sentence on one line; a font at hand that is a little
    // wider may take up to the window's right margin, so that no second line runs into the link.
    const QString checkWebsite = tr("Check the website for updates and additional information.");
    const int oneLine = QFontMetrics(font()).horizontalAdvance(checkWebsite) + 1;
    addWrappedLabel(QStringLiteral("Label2"), checkWebsite, QPoint(16, 168),
                    std::clamp(oneLine, 270, kClientSize.width() - 2 * 16 + 14));
    addLabel(QStringLiteral("Label3"), QString(), QPoint(48, 144));
    addWrappedLabel(QStringLiteral("MakerPlaceLabel"),
                    QString::fromUtf8(lexiquant::maker::kNameAndPlace), QPoint(48, 80), 227);
    addLabel(QStringLiteral("MakerYearsLabel"), QString::fromUtf8(lexiquant::maker::kNameAndYears),
             QPoint(48, 64));
    QLabel* email =
        addLabel(QStringLiteral("Label4"),
                 //: %1 is the maker's e-mail address.
                 tr("Email: %1").arg(QString::fromUtf8(lexiquant::maker::kEmail)), QPoint(48, 120));
    email->setFont(SansFont(10, true));
    email->adjustSize();

    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("Shape1"));
    band->setGeometry(0, 0, kClientSize.width(), 42);
    band->setAutoFillBackground(true);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    band->setPalette(white);

    Version = addLabel(QStringLiteral("Version"), tr("Version %1").arg(QStringLiteral("1.02")),
                       QPoint(90, 26));
    Version->setFont(SansFont(8, true));
    Version->adjustSize();
    ProductName =
        addLabel(QStringLiteral("ProductName"), QStringLiteral("Lexiquant"), QPoint(88, 3));
    ProductName->setFont(NamedFont({QStringLiteral("Georgia")}, 16));
    ProductName->adjustSize();
    // On the white band the theme's text colour may be a light one.
    for (QLabel* onBand : {Version, ProductName})
        lexiquant::SetReadableTextColour(onBand, onBand->palette().color(QPalette::WindowText),
                                         Qt::white);

    addWrappedLabel(QStringLiteral("Label5"), QStringLiteral(" ") + WebPage() + QLatin1Char('.'),
                    QPoint(16, 256), 269, 3);
    QLabel* social = addLabel(QStringLiteral("Label6"),
                              QString::fromUtf8(lexiquant::maker::kSocialPage), QPoint(16, 216));
    social->setFont(NamedFont({QStringLiteral("Verdana")}, 10, true));
    lexiquant::SetReadableTextColour(social, Qt::black, palette().color(QPalette::Window));
    social->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QIcon(QStringLiteral(":/pictures/lexiquant.svg")).pixmap(QSize(32, 32)));
    Image1->setGeometry(45, 5, 32, 32);
    Image1->setAccessibleName(tr("Lexiquant icon"));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 306, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Makes a label as large as its text in the font it has now. Plain text format keeps a "<" in the
// maker's details from being read as markup.
QLabel* TAboutBox::addLabel(const QString& name, const QString& text, QPoint pos) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->move(pos);
    label->adjustSize();
    return label;
}

// Keeps the width given and derives the height from the wrapped text. With a line spacing of 13
// and minLines 3, text that fits one line still gets 39 pixels. Word wrap must be on before
// heightForWidth is asked, as the height depends on the wrapping; top alignment keeps the first
// line at pos when there is height to spare.
QLabel* TAboutBox::addWrappedLabel(const QString& name, const QString& text, QPoint pos, int width,
                                   int minLines) {
    QLabel* label = addLabel(name, text, pos);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int height =
        std::max(label->heightForWidth(width), minLines * label->fontMetrics().lineSpacing());
    label->resize(width, height);
    return label;
}

void TAboutBox::showModal() {
    if (!shownBefore_) {
        shownBefore_ = true;
        // Asking for the id creates the native window; before that windowHandle() may be null, and
        // the frame would count as zero.
        winId(); // the native window tells its frame, where the system already knows it
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (QScreen* screen = this->screen())
            move(lexiquant::CentredOnScreen(screen->geometry(), size().grownBy(frame)));
    }
    // The same window is shown again later, so the focus goes back to OK whatever had it when the
    // window was last closed.
    OKButton->setFocus();
    exec();
}

void TAboutBox::Label1Click() {
    lexiquant::OpenWebAddress(WebPage());
}

// QDialog would close the window on Escape. Accepting the event here ends it, so it does not
// travel on to the parent either.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
