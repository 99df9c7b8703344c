#include "../common/rawfolder.h"
#include "dialogs/appcontext.h"
#include "pages/statisticpage.h"
#include "results/filenames.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include <cstdio>

using namespace zumvo;

TEST(FileNames, StatisticPageAnalysesAndReportsUnderTheRealName)
{
    RawFolder f;
    f.file("lat\xe9.html");
    AnalysisSettings settings;
    const AppContext app;
    CStatisticPage page(settings, app);
    page.setFilePath(fileNameText(f.path("lat\xe9.html")));
    page.RunAnalysis();
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    const auto *label = page.findChild<QLabel *>(QStringLiteral("fileName"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().endsWith(QStringLiteral("/lat\uFFFD.html")))
        << label->text().toStdString();

    ASSERT_TRUE(page.WriteReportFile(fileNameText(f.path("r\xe9.txt"))));
    f.made.push_back(f.path("r\xe9.txt"));
    QFile report;
    std::FILE *in = std::fopen(f.path("r\xe9.txt").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(report.open(in, QIODevice::ReadOnly));
    const QByteArray text = report.readAll();
    report.close();
    std::fclose(in);
    EXPECT_TRUE(
        text.contains("File name = " + QByteArray::fromStdString(f.path("lat\xe9.html")) + "\r\n"));
}
