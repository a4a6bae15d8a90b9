#include "threads/unified/unified_drawings.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "common/numbers.h"
#include "threads/unified/unified_gauge_tables.h"
#include "threads/unified/unified_rules.h"
#include "ui/controls.h"
#include "ui/hatching.h"

namespace varnuk::unified {

namespace {

// Text placed by its top edge or centred, measured in the drawing's font.
class Sheet {
  public:
    explicit Sheet(ui::Drawing* drawing) : d_(drawing), metrics_(drawing->font()) {}

    ui::Drawing* operator->() const { return d_; }
    int width() const { return d_->width() * ui::TwipsPerPixel; }
    int textWidth(const QString& text) const { return metrics_.horizontalAdvance(text) * ui::TwipsPerPixel; }
    int lineHeight() const { return metrics_.height() * ui::TwipsPerPixel; }

    void text(int left, int top, const QString& text) {
        d_->text(left, top + metrics_.ascent() * ui::TwipsPerPixel, text);
    }
    // Centred on x, its middle on y.
    void centred(int x, int y, const QString& text) {
        this->text(x - textWidth(text) / 2, y - lineHeight() / 2, text);
    }
    void title(int top, const QString& text) { this->text((width() - textWidth(text)) / 2, top, text); }

    // A ruled table, the first row its head, every cell centred; returns the bottom.
    int table(int left, int top, const std::vector<int>& widths, int rowHeight,
              const std::vector<QStringList>& rows) {
        int right = left;
        for (int w : widths) right += w;
        int y = top;
        d_->line(left, y, right, y);
        for (const QStringList& row : rows) {
            int x = left;
            for (std::size_t c = 0; c < widths.size() && c < static_cast<std::size_t>(row.size()); ++c) {
                centred(x + widths[c] / 2, y + rowHeight / 2, row[static_cast<qsizetype>(c)]);
                x += widths[c];
            }
            y += rowHeight;
            d_->line(left, y, right, y);
        }
        int x = left;
        d_->line(x, top, x, y);
        for (int w : widths) {
            x += w;
            d_->line(x, top, x, y);
        }
        return y;
    }

  private:
    ui::Drawing* d_;
    QFontMetrics metrics_;
};

}  // namespace

void drawBasicProfile(ui::Drawing* drawing) {
    Sheet s(drawing);
    s.title(45, QStringLiteral("统一螺纹基本牙型 (ASME B1.1)  H = 0.866025P"));
    // Pitch 2400 twips, H = 0.866·P; the crest flat P/8 lies H/8 below the sharp crest, the root flat
    // P/4 lies H/4 above the sharp root.
    constexpr int P = 2400;
    constexpr int H = 2078;
    constexpr int left = 2400;
    constexpr int sharpCrest = 720;
    constexpr int sharpRoot = sharpCrest + H;
    constexpr int major = sharpCrest + H / 8;
    constexpr int minor = sharpRoot - H / 4;
    constexpr int pitchLine = sharpCrest + H / 2;
    constexpr int teeth = 3;
    const int right = left + teeth * P;
    for (int t = 0; t < teeth; ++t) {
        const int root = left + t * P;
        s->line(root - P / 8, minor, root + P / 8, minor);
        s->line(root + P / 8, minor, root + P / 2 - P / 16, major);
        s->line(root + P / 2 - P / 16, major, root + P / 2 + P / 16, major);
        s->line(root + P / 2 + P / 16, major, root + P - P / 8, minor);
        // The sharp V the flats are cut from.
        s->dashedLine(root + P / 2 - P / 16, major, root + P / 2, sharpCrest);
        s->dashedLine(root + P / 2 + P / 16, major, root + P / 2, sharpCrest);
        s->dashedLine(root - P / 8, minor, root, sharpRoot);
        s->dashedLine(root + P / 8, minor, root, sharpRoot);
    }
    s->line(right - P / 8, minor, right + P / 8, minor);
    // The three diameters, named on the left.
    s->line(left - 900, major, right + 300, major);
    s->line(left - 900, minor, right + 300, minor);
    s->dashedLine(left - 900, pitchLine, right + 300, pitchLine);
    s.text(120, major - s.lineHeight() - 15, QStringLiteral("大径 d(D)"));
    s.text(120, pitchLine - s.lineHeight() - 15, QStringLiteral("中径 d2(D2)"));
    s.text(120, minor - s.lineHeight() - 15, QStringLiteral("小径 d1(D1)"));
    // The pitch over two crests.
    const int crest1 = left + P / 2;
    const int crest2 = crest1 + P;
    s->line(crest1, sharpCrest, crest1, sharpCrest - 300);
    s->line(crest2, sharpCrest, crest2, sharpCrest - 300);
    s->dimension(crest1, sharpCrest - 210, crest2, sharpCrest - 210);
    s.centred((crest1 + crest2) / 2, sharpCrest - 330, QStringLiteral("P"));
    s.centred(crest1 + P / 2, sharpCrest + 360, QStringLiteral("60°"));
    // The flats.
    s.text(left + 2 * P + P / 2 + 120, major - s.lineHeight() - 15, QStringLiteral("P/8"));
    s.centred(left + 2 * P, minor + 180, QStringLiteral("P/4"));
    // H, and the basic thread height 5H/8, on the right.
    const int hx = right + 900;
    s->line(left + 2 * P + P / 2, sharpCrest, hx + 120, sharpCrest);
    s->line(right, sharpRoot, hx + 120, sharpRoot);
    s->dimension(hx, sharpCrest, hx, sharpRoot);
    s.text(hx + 90, (sharpCrest + sharpRoot) / 2 - s.lineHeight() / 2, QStringLiteral("H"));
    const int hx2 = right + 1800;
    s->line(right + 300, major, hx2 + 120, major);
    s->line(right + 300, minor, hx2 + 120, minor);
    s->dimension(hx2, major, hx2, minor);
    s.text(hx2 + 90, (major + minor) / 2 - s.lineHeight() / 2, QStringLiteral("5H/8 = 0.541266P"));
    s.text(left, sharpRoot + 150,
           QStringLiteral("外螺纹牙顶削平 H/8 (宽 P/8), 内螺纹牙顶削平 H/4 (宽 P/4); 中径处牙厚等于 P/2."));
}

void drawToleranceZones(ui::Drawing* drawing) {
    Sheet s(drawing);
    s.title(45, QStringLiteral("中径公差带位置 (Td2 为 2A 级中径公差)"));
    constexpr int unit = 600;  // twips per Td2
    const int basic = 45 + s.lineHeight() + 300 + 2 * s.lineHeight() + 180 + 2 * unit;
    constexpr int left = 1200;
    const int right = s.width() - 600;
    s->line(left - 600, basic, right, basic);
    s.text(120, basic - s.lineHeight() - 15, QStringLiteral("基本中径"));
    const int columnWidth = (right - left) / 6;
    int column = 0;
    for (const UnifiedClassFactors& row : UnifiedClassTable) {
        const int x = left + column * columnWidth + columnWidth / 4;
        const int w = columnWidth / 2;
        const int gap = static_cast<int>(row.allowance * unit);
        const int height = static_cast<int>(row.pitchTolerance * unit);
        const int top = row.external ? basic + gap : basic - height;
        s->rectangle({x, top, w, height});
        ui::hatch(drawing, {x, top, w, height},
                  row.external ? ui::HatchDirection::Rising : ui::HatchDirection::Falling, 120);
        const QString name = ui::toQString(row.name);
        const QString factor = QStringLiteral("%1Td2").arg(row.pitchTolerance);
        if (row.external) {
            s.centred(x + w / 2, top + height + 180, name);
            s.centred(x + w / 2, top + height + 180 + s.lineHeight(), factor);
            if (gap > 0) s.centred(x + w / 2 + w, basic + gap / 2 + 30, QStringLiteral("es=0.3Td2"));
        } else {
            s.centred(x + w / 2, top - 180 - s.lineHeight(), name);
            s.centred(x + w / 2, top - 180, factor);
        }
        ++column;
    }
    s.text(left, basic + 9 * unit / 5 + 180 + 2 * s.lineHeight() + 120,
           QStringLiteral("外螺纹 1A、2A 有基本偏差 es=0.3Td2, 3A 无; 内螺纹 1B、2B、3B 的下偏差为 0."));
}

void drawGaugeLimits(ui::Drawing* drawing) {
    Sheet s(drawing);
    s.title(45, QStringLiteral("ASME B1.2 螺纹量规: 量规公差位于产品中径极限之内"));
    // Two product zones side by side, each with its GO and NOT GO gauge bands inside the limits.
    constexpr int zoneTop = 900;
    constexpr int zoneHeight = 2400;
    constexpr int band = 360;
    const int half = s.width() / 2;
    struct Side {
        const char* product;
        const char* upper;  // the gauge at the maximum
        const char* lower;  // the gauge at the minimum
    };
    const Side sides[] = {
        {"外螺纹中径公差带", "通端螺纹环规 GO (公差向内 -TR)", "止端螺纹环规 NOT GO (公差向内 +TR)"},
        {"内螺纹中径公差带", "止端螺纹塞规 NOT GO (公差向内 -TR)", "通端螺纹塞规 GO (公差向内 +TR)"},
    };
    for (int i = 0; i < 2; ++i) {
        const int x = i * half + 1500;
        constexpr int w = 1500;
        s->rectangle({x, zoneTop, w, zoneHeight});
        s->rectangle({x, zoneTop, w, band});
        s->rectangle({x, zoneTop + zoneHeight - band, w, band});
        s->line(x - 600, zoneTop, x, zoneTop);
        s->line(x - 600, zoneTop + zoneHeight, x, zoneTop + zoneHeight);
        s.text(x - 1380, zoneTop - s.lineHeight(), QStringLiteral("最大中径"));
        s.text(x - 1380, zoneTop + zoneHeight + 15, QStringLiteral("最小中径"));
        s.centred(x + w / 2, zoneTop + zoneHeight / 2, QString::fromUtf8(sides[i].product));
        s->arrow(x + w + 600, zoneTop + band / 2, x + w, zoneTop + band / 2);
        s.text(x + w + 660, zoneTop + band / 2 - s.lineHeight() / 2, QString::fromUtf8(sides[i].upper));
        s->arrow(x + w + 600, zoneTop + zoneHeight - band / 2, x + w, zoneTop + zoneHeight - band / 2);
        s.text(x + w + 660, zoneTop + zoneHeight - band / 2 - s.lineHeight() / 2,
               QString::fromUtf8(sides[i].lower));
    }

    // The thread gauges' tolerances in inches by threads per inch, from the tables the window uses.
    const int tableTop = zoneTop + zoneHeight + 2 * s.lineHeight() + 300;
    s.title(tableTop - s.lineHeight() - 90, QStringLiteral("螺纹量规公差 (英寸)"));
    struct Row {
        const char* label;
        double n;
    };
    const Row rows[] = {{"80, 72", 72}, {"64", 64}, {"56~36", 40}, {"32~18", 20}, {"16~10", 12},
                        {"9", 9},       {"8~7", 8}, {"6", 6},      {"5~4.5", 5},  {"4", 4}};
    const auto cell = [](std::span<const GaugeToleranceCell> table, double n, double D) {
        const std::optional<double> value = gaugeTolerance(table, n, D);
        return value ? QString::fromStdString(formatNumber(*value, "0.0000")) : QStringLiteral("–");
    };
    std::vector<QStringList> cells{{QStringLiteral("每英寸牙数"), QStringLiteral("中径 D≤1.5"),
                                    QStringLiteral("中径 1.5<D≤4"), QStringLiteral("中径 D>4"),
                                    QStringLiteral("大/小径 D≤4"), QStringLiteral("大/小径 D>4")}};
    for (const Row& row : rows) {
        cells.push_back({QString::fromUtf8(row.label), cell(ThreadGaugePitchToleranceTable, row.n, 1),
                         cell(ThreadGaugePitchToleranceTable, row.n, 2),
                         cell(ThreadGaugePitchToleranceTable, row.n, 5),
                         cell(ThreadGaugeDiameterToleranceTable, row.n, 2),
                         cell(ThreadGaugeDiameterToleranceTable, row.n, 5)});
    }
    const std::vector<int> widths{1800, 1800, 1800, 1800, 1800, 1800};
    const int bottom = s.table((s.width() - 6 * 1800) / 2, tableTop, widths, 300, cells);
    s.text((s.width() - 6 * 1800) / 2, bottom + 90,
           QStringLiteral("D 为公称直径(英寸). 光滑量规公差 0.0001~0.0004 英寸, 按公称直径分档."));
}

}  // namespace varnuk::unified
