// What 学习报告 says about one child, as one document: on screen, on paper and in a PDF alike.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "game/store/store.h"

class QTextDocument;

namespace shell {

// The days the chart shows, today the last.
inline constexpr int kChartDays = 14;

struct PackStars {
    QString name;
    int won = 0;
    int levels = 0;
};

struct ReportContent {
    QString child;
    QDate today;
    store::Summary summary;               // the days from kChartDays - 1 days before today
    std::vector<std::string> remembered;  // won cleanly on enough days: they come back no more
    std::vector<std::string> dueToday;    // the review waiting today, oldest due first
    std::vector<PackStars> packs;
};

// Minutes played on each of the chart's days, oldest first; a day with a few seconds counts as
// a minute, so no play goes unseen.
std::vector<int> MinutesPerDay(const ReportContent& content);
// The bar chart of MinutesPerDay, drawn at factor times its design size.
QImage MinutesChart(const ReportContent& content, double factor);
// Fills document with the report, its chart included, at factor times its design size: 1 on
// paper, the game's scale on screen.
void WriteReport(QTextDocument& document, const ReportContent& content, double factor);

}  // namespace shell
