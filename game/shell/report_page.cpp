// The report as HTML for QTextDocument, which shows it, prints it and writes it as a PDF with its
// fonts embedded, so the Chinese reads the same everywhere.
#include "game/shell/report_page.h"

#include <QPainter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace shell {

namespace {

// The name by which the chart is both added to the document as an image resource and referred to
// from the img tag; the two uses must match for the chart to appear.
const QString kChartName = QStringLiteral("report://minutes.png");
// The chart's size in design pixels: the image is drawn at a multiple of it and the img tag asks
// for factor times it.
constexpr int kChartWidth = 520;
constexpr int kChartHeight = 200;
// Body text size at factor 1; WriteReport multiplies it, so a factor of 1.5 gives 15pt.
constexpr double kPointSize = 10;

// Takes the word as UTF-8 and escapes the HTML specials, so a word can never break the markup
// around it.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Section(const QString& title) {
    return QStringLiteral("<h2 style='color:#2e7d32'>%1</h2>").arg(title.toHtmlEscaped());
}

// The words in bold with their count, or none when there are none.
QString WordList(const std::vector<std::string>& words, const QString& none) {
    // none goes in unescaped, so callers pass only their own fixed text.
    if (words.empty()) return QStringLiteral("<p>%1</p>").arg(none);
    QStringList escaped;
    for (const std::string& word : words) escaped << Escaped(word);
    // Same markup as the learned list in WriteReport, so all word lists look alike.
    return QStringLiteral("<p><b>%1</b>　共 %2 个</p>")
        .arg(escaped.join(QStringLiteral("、")))
        .arg(words.size());
}

}  // namespace

// Slot 0 is today minus 13 days and slot 13 is today; days outside that window are dropped.
// Seconds round up to whole minutes: 1 second gives 1, 61 seconds give (61 + 59) / 60 = 2.
std::vector<int> MinutesPerDay(const ReportContent& content) {
    std::vector<int> minutes(kChartDays, 0);
    const QDate first = content.today.addDays(1 - kChartDays);
    for (const store::DayRecord& day : content.summary.days) {
        const qint64 at =
            first.daysTo(QDate::fromString(QString::fromStdString(day.date), Qt::ISODate));
        if (at >= 0 && at < kChartDays)
            minutes[static_cast<std::size_t>(at)] = (day.seconds + 59) / 60;
    }
    return minutes;
}

QImage MinutesChart(const ReportContent& content, double factor) {
    const std::vector<int> minutes = MinutesPerDay(content);
    // At least 5, so a quiet fortnight is not drawn at full height: a best day of 3 minutes fills
    // 3/5 of the plot. The vector always has kChartDays elements, so max_element never sees an
    // empty range.
    const int most = std::max(5, *std::max_element(minutes.begin(), minutes.end()));
    // The image has factor times the design size in real pixels, and the painter is scaled to
    // match, so everything below is drawn in design coordinates.
    QImage image(QSize(kChartWidth, kChartHeight) * factor, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(factor, factor);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(11);
    painter.setFont(font);
    // Leaves 20 pixels above for the value labels and 40 below for two rows of 16: the day at
    // bottom + 4 and the month 16 lower, ending at 196 of 200.
    const QRectF plot(10, 20, kChartWidth - 20, kChartHeight - 60);
    painter.setPen(QColor(190, 190, 190));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // 500 / 14 ≈ 35.7 per day; each bar is the middle 60% of its slot, 20% spare on each side.
    const double slot = plot.width() / kChartDays;
    const QDate first = content.today.addDays(1 - kChartDays);
    for (int d = 0; d < kChartDays; ++d) {
        // Proportional to the tallest: with most = 20, a 10-minute day is 70 of the plot's 140
        // pixels.
        const double height = plot.height() * minutes[static_cast<std::size_t>(d)] / most;
        const QRectF bar(plot.left() + d * slot + slot * 0.2, plot.bottom() - height, slot * 0.6,
                         height);
        // The last slot is today, in orange, which the caption under the chart explains.
        painter.fillRect(bar, d == kChartDays - 1 ? QColor(255, 140, 0) : QColor(46, 160, 67));
        painter.setPen(QColor(60, 60, 60));
        // Days with no play get no number above their empty bar.
        if (minutes[static_cast<std::size_t>(d)] > 0) {
            painter.drawText(QRectF(bar.left() - 10, bar.top() - 18, bar.width() + 20, 16),
                             Qt::AlignCenter,
                             QString::number(minutes[static_cast<std::size_t>(d)]));
        }
        // The day under every bar, and the month under the first and under each first of a month.
        const QDate day = first.addDays(d);
        const QRectF under(plot.left() + d * slot, plot.bottom() + 4, slot, 16);
        painter.drawText(under, Qt::AlignCenter, QString::number(day.day()));
        // Month labels only where the month could be unclear: the first bar, and any bar that
        // starts a new month.
        if (d == 0 || day.day() == 1) {
            painter.drawText(under.translated(0, 16), Qt::AlignCenter,
                             QStringLiteral("%1月").arg(day.month()));
        }
    }
    return image;
}

void WriteReport(QTextDocument& document, const ReportContent& content, double factor) {
    std::vector<const store::WordRecord*> learned, helped;
    for (const store::WordRecord& word : content.summary.words) {
        // A word can go into both lists: won cleanly once and also hinted or misspelt another
        // time.
        if (word.cleanWins > 0) learned.push_back(&word);
        if (word.hints > 0 || word.wrongChecks > 0) helped.push_back(&word);
    }
    QString html = QStringLiteral("<html><body style='font-size:%1pt'>").arg(kPointSize * factor);
    html += QStringLiteral("<h1>%1的学习报告</h1><p>%2</p>")
                .arg(content.child.toHtmlEscaped(),
                     content.today.toString(QStringLiteral("yyyy年M月d日")));

    html += Section(QStringLiteral("学会的单词（没用提示，也没拼错）"));
    if (learned.empty()) {
        html += QStringLiteral("<p>还没有。</p>");
    } else {
        QStringList words;
        for (const store::WordRecord* word : learned) words << Escaped(word->word);
        html += QStringLiteral("<p><b>%1</b>　共 %2 个</p>")
                    .arg(words.join(QStringLiteral("、")))
                    .arg(learned.size());
    }

    html += Section(QStringLiteral("记住了的单词（三天都没用提示拼对，不用再复习）"));
    html += WordList(content.remembered, QStringLiteral("还没有。"));
    html += Section(QStringLiteral("今天要复习的单词"));
    html += WordList(content.dueToday, QStringLiteral("今天没有要复习的单词。"));

    html += Section(QStringLiteral("练习过的单词"));
    // The practice table lists every word in the summary, with its tries and wins.
    if (content.summary.words.empty()) {
        html += QStringLiteral("<p>还没有玩过。</p>");
    } else {
        html += QStringLiteral(
            "<table border='1' cellspacing='0' cellpadding='4'>"
            "<tr><th>单词</th><th>玩了几次</th><th>拼对几次</th></tr>");
        for (const store::WordRecord& word : content.summary.words) {
            html += QStringLiteral(
                        "<tr><td>%1</td><td align='right'>%2</td>"
                        "<td align='right'>%3</td></tr>")
                        .arg(Escaped(word.word))
                        .arg(word.tries)
                        .arg(word.wins);
        }
        html += QStringLiteral("</table>");
    }

    html += Section(QStringLiteral("需要帮助的单词"));
    if (helped.empty()) {
        html += QStringLiteral("<p>没有，都是自己拼出来的！</p>");
    } else {
        html += QStringLiteral(
            "<table border='1' cellspacing='0' cellpadding='4'>"
            "<tr><th>单词</th><th>提示</th><th>拼错</th></tr>");
        for (const store::WordRecord* word : helped) {
            html += QStringLiteral(
                        "<tr><td>%1</td><td align='right'>%2 次</td>"
                        "<td align='right'>%3 次</td></tr>")
                        .arg(Escaped(word->word))
                        .arg(word->hints)
                        .arg(word->wrongChecks);
        }
        html += QStringLiteral("</table>");
    }

    html += Section(QStringLiteral("最近两周每天玩了几分钟"));
    // The tag asks for the design size times factor, while the resource is drawn at twice that, so
    // the document scales it down by half.
    html += QStringLiteral("<p><img src='%1' width='%2' height='%3'></p>")
                .arg(kChartName)
                .arg(qRound(kChartWidth * factor))
                .arg(qRound(kChartHeight * factor));
    html += QStringLiteral("<p style='color:#666'>橙色的一栏是今天。</p>");

    html += Section(QStringLiteral("每组关卡得到的星星"));
    if (content.packs.empty()) {
        html += QStringLiteral("<p>没有找到关卡。</p>");
    } else {
        html += QStringLiteral(
            "<table border='1' cellspacing='0' cellpadding='4'>"
            "<tr><th>关卡组</th><th>星星</th></tr>");
        for (const PackStars& pack : content.packs) {
            html += QStringLiteral("<tr><td>%1</td><td>★ %2 / %3</td></tr>")
                        .arg(pack.name.toHtmlEscaped())
                        .arg(pack.won)
                        .arg(pack.levels);
        }
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");

    // The chart is added before setHtml, so it already exists under kChartName when the img tag in
    // the new HTML is laid out.
    document.clear();
    // Drawn at twice its size, so it stays sharp on paper and on dense screens.
    document.addResource(QTextDocument::ImageResource, QUrl(kChartName),
                         MinutesChart(content, 2 * factor));
    document.setHtml(html);
}

}  // namespace shell
