#include "ui/sections.h"

#include <algorithm>
#include <cmath>

namespace varnuk::ui {

namespace {

bool inside(const Twips& area, double x, double y) {
    return x > area.left && x < area.left + area.width && y > area.top && y < area.top + area.height;
}

std::vector<int> edges(const std::vector<Twips>& solids, const std::vector<Twips>& holes, bool across) {
    std::vector<int> at;
    for (const auto* list : {&solids, &holes}) {
        for (const Twips& r : *list) {
            at.push_back(across ? r.left : r.top);
            at.push_back(across ? r.left + r.width : r.top + r.height);
        }
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

// The part of the segment (x0, y0)–(x1, y1) inside `clip`, if any.
bool clipped(double& x0, double& y0, double& x1, double& y1, const Twips& clip) {
    double from = 0;
    double to = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - clip.left, clip.left + clip.width - x0, y0 - clip.top,
                         clip.top + clip.height - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    if (from >= to) return false;
    x1 = x0 + to * dx;
    y1 = y0 + to * dy;
    x0 = x0 + from * dx;
    y0 = y0 + from * dy;
    return true;
}

}  // namespace

void section(Drawing* drawing, const std::vector<Twips>& solids, const std::vector<Twips>& holes,
             const SectionStyle& style) {
    const std::vector<int> xs = edges(solids, holes, true);
    const std::vector<int> ys = edges(solids, holes, false);
    const int columns = static_cast<int>(xs.size()) - 1;
    const int rows = static_cast<int>(ys.size()) - 1;
    if (columns < 1 || rows < 1) return;
    // Whether cell (i, j) between the grid lines is material; outside the grid it never is.
    auto filled = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= columns || j >= rows) return false;
        const double x = (xs[i] + xs[i + 1]) / 2.0;
        const double y = (ys[j] + ys[j + 1]) / 2.0;
        const auto hit = [x, y](const Twips& r) { return inside(r, x, y); };
        return std::any_of(solids.begin(), solids.end(), hit) &&
               std::none_of(holes.begin(), holes.end(), hit);
    };

    // The hatching, one run of neighbouring cells at a time: its lines lie on one grid over the whole
    // drawing, so the runs hatch as one area.
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns;) {
            if (!filled(i, j)) {
                ++i;
                continue;
            }
            int end = i;
            while (end < columns && filled(end, j)) ++end;
            hatch(drawing, {xs[i], ys[j], xs[end] - xs[i], ys[j + 1] - ys[j]}, style.direction,
                  style.spacing);
            i = end;
        }
    }

    if (!style.outline) return;
    drawing->penWidth(style.outlineWidth);
    // Upright edges: where the cells on either side of a grid line differ, joined along the line.
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j < rows;) {
            if (filled(i - 1, j) == filled(i, j)) {
                ++j;
                continue;
            }
            int end = j;
            while (end < rows && filled(i - 1, end) != filled(i, end)) ++end;
            drawing->line(xs[i], ys[j], xs[i], ys[end]);
            j = end;
        }
    }
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i < columns;) {
            if (filled(i, j - 1) == filled(i, j)) {
                ++i;
                continue;
            }
            int end = i;
            while (end < columns && filled(end, j - 1) != filled(end, j)) ++end;
            drawing->line(xs[i], ys[j], xs[end], ys[j]);
            i = end;
        }
    }
    drawing->penWidth(1.0);
}

void hatchCircle(Drawing* drawing, int cx, int cy, int radius, HatchDirection direction, int spacing,
                 const Twips* clip) {
    // Rising lines x + y = c, falling ones x − y = c, on the grid of the rectangles' hatching.
    const bool rising = direction == HatchDirection::Rising;
    const double centre = rising ? cx + cy : cx - cy;
    const double reach = radius * std::sqrt(2.0);
    const long first = static_cast<long>(std::floor((centre - reach) / spacing)) + 1;
    for (long k = first; k * spacing < centre + reach; ++k) {
        const double c = static_cast<double>(k) * spacing;
        // With u = x − cx the line meets the circle where u² + (m ∓ u)² = r².
        const double m = rising ? c - cx - cy : c + cy - cx;
        const double root = 2.0 * radius * radius - m * m;
        if (root <= 0) continue;
        const double u0 = (m - std::sqrt(root)) / 2;
        const double u1 = (m + std::sqrt(root)) / 2;
        double x0 = cx + u0;
        double x1 = cx + u1;
        double y0 = rising ? c - x0 : x0 - c;
        double y1 = rising ? c - x1 : x1 - c;
        if (clip && !clipped(x0, y0, x1, y1, *clip)) continue;
        drawing->line(static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                      static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)));
    }
}

void hatchPolygon(Drawing* drawing, const std::vector<QPoint>& corners, HatchDirection direction,
                  int spacing) {
    if (corners.size() < 3) return;
    const bool rising = direction == HatchDirection::Rising;
    // Along a hatch line the coordinate t = x; its level c = x + y (rising) or x − y (falling).
    auto level = [rising](double x, double y) { return rising ? x + y : x - y; };
    double low = level(corners[0].x(), corners[0].y());
    double high = low;
    for (const QPoint& p : corners) {
        low = std::min(low, level(p.x(), p.y()));
        high = std::max(high, level(p.x(), p.y()));
    }
    for (long k = static_cast<long>(std::floor(low / spacing)) + 1; k * spacing < high; ++k) {
        const double c = static_cast<double>(k) * spacing;
        // The x where the line crosses each side; a convex polygon gives two.
        double from = 1e300;
        double to = -1e300;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const QPoint& p = corners[i];
            const QPoint& q = corners[(i + 1) % corners.size()];
            const double lp = level(p.x(), p.y()) - c;
            const double lq = level(q.x(), q.y()) - c;
            if ((lp < 0) == (lq < 0) || lp == lq) continue;
            const double t = lp / (lp - lq);
            const double x = p.x() + t * (q.x() - p.x());
            from = std::min(from, x);
            to = std::max(to, x);
        }
        if (from >= to) continue;
        const auto y = [rising, c](double x) { return rising ? c - x : x - c; };
        drawing->line(static_cast<int>(std::lround(from)), static_cast<int>(std::lround(y(from))),
                      static_cast<int>(std::lround(to)), static_cast<int>(std::lround(y(to))));
    }
}

}  // namespace varnuk::ui
