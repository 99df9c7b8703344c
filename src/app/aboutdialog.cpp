#include "app/aboutdialog.h"

#include "dialogs/artwork.h"
#include "dialogs/dialogtemplate.h"
#include "dialogs/staticlink.h"
#include "reports/reporttitle.h"
#include "texts/texts.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace zumvo {
namespace {

// Control ids of template 101.
constexpr unsigned kIcon = 1075;
constexpr unsigned kProductName = 5002;
constexpr unsigned kProductTitleLabel = 5003;
constexpr unsigned kFileVersion = 5004;
constexpr unsigned kPrivateBuildLabel = 5008;
constexpr unsigned kCopyrightLabel = 5011;
constexpr unsigned kMailLink = 5029;
constexpr unsigned kWebLink = 5030;
constexpr unsigned kOkButton = 1;

// Positions and sizes are in dialog units. Rows with id 0 cannot be reached through findControl,
// which is why the picture row is looked up by its object name further down.
constexpr TemplateItem kTemplate[] = {
    {TemplateItem::Icon, kIcon, 0, 7, 7, 21, 20, "aboutIcon"},
    {TemplateItem::Label, kProductName, 0, 34, 7, 120, 9, "productName"},
    {TemplateItem::Label, kProductTitleLabel, 0, 34, 17, 170, 9, "productTitle"},
    {TemplateItem::Label, 0, 21020, 34, 29, 36, 9, "versionCaption"},
    {TemplateItem::Label, kFileVersion, 0, 72, 29, 100, 9, "fileVersion"},
    {TemplateItem::Label, kPrivateBuildLabel, 0, 34, 39, 170, 9, "privateBuild"},
    {TemplateItem::Label, kCopyrightLabel, 0, 34, 49, 170, 9, "copyright"},
    {TemplateItem::Icon, 0, 0, 7, 62, 80, 40, "aboutPicture"},
    {TemplateItem::Label, 0, 21021, 7, 106, 246, 9, "mailCaption"},
    {TemplateItem::Label, kMailLink, 0, 17, 116, 190, 9, "mailLink"},
    {TemplateItem::Label, 0, 21022, 7, 130, 246, 9, "webCaption"},
    {TemplateItem::Label, kWebLink, 0, 17, 140, 190, 9, "webLink"},
    {TemplateItem::PushButton, kOkButton, 21023, 203, 156, 50, 14, "okButton"},
};

constexpr char kSupportMail[] = "support@brellix.example";
constexpr char kWebSite[] = "https://www.brellix.example/zumvo";
// QT_VERSION_STR is the Qt version the program was compiled against, so this line names the
// build's Qt, not the one loaded at run time.
constexpr char kPrivateBuild[] = "Qt " QT_VERSION_STR " build for Debian 12";
constexpr char kCopyright[] = "Copyright (C) 2026 Brellix";

// Sets the text only when the control found for the id is a QLabel; any other widget, or no widget
// at all, is left alone without complaint.
void setText(QWidget *dialog, unsigned id, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(findControl(dialog, id)))
        label->setText(text);
}

} // namespace

QString AboutDialog::caption()
{
    return loadString(5022) + QLatin1Char(' ') + QLatin1String(kProductTitle) +
           QLatin1String(" ...");
}

AboutDialog::AboutDialog(QWidget *parent, const CStaticLink::Opener &opener)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(caption());
    buildTemplate(this, kTemplate);
    // The conversion depends on the current font, so a larger font gives a larger fixed box. Only
    // the size of the converted rectangle is kept.
    const DialogUnits units = DialogUnits::forFont(font());
    setFixedSize(units.toPixels(0, 0, 260, 177).size());

    // Drawn at 32 by 32 logical pixels for the label's device pixel ratio, so the icon keeps its
    // size on high-density screens.
    if (auto *icon = qobject_cast<QLabel *>(findControl(this, kIcon)))
        icon->setPixmap(applicationIcon().pixmap(QSize(32, 32), icon->devicePixelRatioF()));
    // The picture row has id 0, so it is found by name. Scaled contents stretch the artwork to the
    // label's template rectangle.
    if (auto *picture = findChild<QLabel *>(QStringLiteral("aboutPicture"))) {
        picture->setPixmap(artworkPicture(QStringLiteral("bitmap131"), devicePixelRatioF()));
        picture->setScaledContents(true);
    }
    setText(this, kProductName, QLatin1String(kProductShortName));
    setText(this, kProductTitleLabel, QLatin1String(kProductTitle));
    setText(this, kFileVersion, fileVersionText());
    setText(this, kPrivateBuildLabel, QLatin1String(kPrivateBuild));
    setText(this, kCopyrightLabel, QLatin1String(kCopyright));
    setText(this, kMailLink, QLatin1String(kSupportMail));
    setText(this, kWebLink, QLatin1String(kWebSite));
    // The labels' texts are the targets; a click on either link also closes the box.
    for (unsigned id : {kMailLink, kWebLink})
        if (auto *label = qobject_cast<QLabel *>(findControl(this, id)))
            connect(new CStaticLink(label, opener), &CStaticLink::clicked, this, &QDialog::accept);

    auto *ok = qobject_cast<QPushButton *>(findControl(this, kOkButton));
    // As the default button, OK is also pressed by Enter, which accepts the box like a click does.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zumvo
