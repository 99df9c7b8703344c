#include "app/aboutdialog.h"

#include "dialogs/dialogtemplate.h"
#include "reports/reporttitle.h"
#include "texts/texts.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace zumvo {
namespace {

constexpr TemplateItem kTemplate[] = {
    {TemplateItem::Icon, 1075, 0, 7, 7, 21, 20, "aboutIcon"},
    {TemplateItem::Label, 5002, 0, 34, 7, 120, 9, "productName"},
    {TemplateItem::Label, 5003, 0, 34, 17, 170, 9, "productTitle"},
    {TemplateItem::Label, 0, 21020, 34, 29, 36, 9, "versionCaption"},
    {TemplateItem::Label, 5004, 0, 72, 29, 100, 9, "fileVersion"},
    {TemplateItem::Label, 5008, 0, 34, 39, 170, 9, "privateBuild"},
    {TemplateItem::Label, 5011, 0, 34, 49, 170, 9, "copyright"},
    {TemplateItem::Icon, 0, 0, 7, 62, 80, 40, "aboutPicture"},
    {TemplateItem::Label, 0, 21021, 7, 106, 246, 9, "mailCaption"},
    {TemplateItem::Label, 5029, 0, 17, 116, 190, 9, "mailLink"},
    {TemplateItem::Label, 0, 21022, 7, 130, 246, 9, "webCaption"},
    {TemplateItem::Label, 5030, 0, 17, 140, 190, 9, "webLink"},
    {TemplateItem::PushButton, 1, 21023, 203, 156, 50, 14, "okButton"},
};

constexpr char kSupportMail[] = "support@brellix.example";
constexpr char kWebSite[] = "https://www.brellix.example/zumvo";
constexpr char kPrivateBuild[] = "Qt " QT_VERSION_STR " build for Debian 12";
constexpr char kCopyright[] = "Copyright (C) 2026 Brellix";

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

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(caption());
    buildTemplate(this, kTemplate);
    const DialogUnits units = DialogUnits::forFont(font());
    setFixedSize(units.toPixels(0, 0, 260, 177).size());

    if (auto *icon = qobject_cast<QLabel *>(findControl(this, 1075)))
        icon->setPixmap(QPixmap(QStringLiteral(":/icons/icon150.png")));
    if (auto *picture = findChild<QLabel *>(QStringLiteral("aboutPicture"))) {
        picture->setPixmap(QPixmap(QStringLiteral(":/icons/bitmap131.png")));
        picture->setScaledContents(true);
    }
    setText(this, 5002, QLatin1String(kProductShortName));
    setText(this, 5003, QLatin1String(kProductTitle));
    setText(this, 5004, fileVersionText());
    setText(this, 5008, QLatin1String(kPrivateBuild));
    setText(this, 5011, QLatin1String(kCopyright));
    // Plain labels for now; the links become clickable with the hyperlink label.
    setText(this, 5029, QLatin1String(kSupportMail));
    setText(this, 5030, QLatin1String(kWebSite));
    for (unsigned id : {5029u, 5030u})
        if (auto *label = qobject_cast<QLabel *>(findControl(this, id)))
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *ok = qobject_cast<QPushButton *>(findControl(this, 1));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zumvo
