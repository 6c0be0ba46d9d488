#include "effects/Gradients.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qw {
namespace {

// Step k of n; a gradient of one step (n = 0) is its start colour.
Color StepColor(Color start, Color step, int k, int n)
{
    Color result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int from = static_cast<int>(start >> shift & 0xFF);
        const int by = static_cast<int>(step >> shift & 0xFF);
        // k * by / n rounded, halves up, in whole numbers.
        const int offset = n == 0 ? 0 : (2 * k * by + n) / (2 * n);
        result |= static_cast<Color>((from + offset) % 256) << shift;
    }
    return result;
}

// The box corners (left, top) to (right, bottom), right and bottom excluded,
// each truncated to a whole pixel; a box turned inside out by the shrinking
// counts as its upright twin.
QRectF TruncatedBox(double left, double top, double right, double bottom)
{
    const int x1 = static_cast<int>(left);
    const int y1 = static_cast<int>(top);
    const int x2 = static_cast<int>(right);
    const int y2 = static_cast<int>(bottom);
    return QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void FillBox(EffectImage& a, QRectF box, Color color)
{
    const int left = std::max(static_cast<int>(box.left()), 0);
    const int right = std::min(static_cast<int>(box.right()), a.width());
    const int top = std::max(static_cast<int>(box.top()), 0);
    const int bottom = std::min(static_cast<int>(box.bottom()), a.height());
    for (int y = top; y < bottom; ++y)
        std::fill_n(&a.at(left, y), std::max(right - left, 0), color);
}

// Draws filled shapes on A without outline or smoothing, as the picture's own
// canvas draws them.
class ShapePainter {
public:
    explicit ShapePainter(EffectImage& a) : image_(a), view_(a.painterView()), painter_(&view_)
    {
        painter_.setPen(Qt::NoPen);
    }
    ~ShapePainter()
    {
        painter_.end();
        image_.endPainting();
    }
    ShapePainter(const ShapePainter&) = delete;
    ShapePainter& operator=(const ShapePainter&) = delete;

    void SetColor(Color color) { painter_.setBrush(QColor(RedOf(color), GreenOf(color), BlueOf(color))); }
    void Ellipse(const QRectF& box) { painter_.drawEllipse(box); }
    void Polygon(const QPolygonF& polygon) { painter_.drawPolygon(polygon); }

private:
    EffectImage& image_;
    QImage view_;
    QPainter painter_;
};

// Wedges of the ellipse in the box (-W div 4, -H div 4) to (W + W div 4,
// H + H div 4), between rays from its centre through rim points at whole
// degrees: angle 0 points up and angles grow clockwise.
class WedgePainter {
public:
    explicit WedgePainter(EffectImage& a)
        : shapes_(a), width_(a.width()), height_(a.height()), reach_(std::max(a.width(), a.height()) / 2),
          halfWidth_((a.width() + 2 * (a.width() / 4)) / 2.0), halfHeight_((a.height() + 2 * (a.height() / 4)) / 2.0),
          centre_(a.width() / 2.0, a.height() / 2.0)
    {
    }

    void Wedge(int fromDegrees, int toDegrees, Color color)
    {
        const double from = RimAngle(fromDegrees);
        double span = RimAngle(toDegrees) - from;
        if (span <= -std::numbers::pi)
            span += 2 * std::numbers::pi;
        if (span > std::numbers::pi)
            span -= 2 * std::numbers::pi;
        // On a tiny picture neighbouring rim points fall on one pixel: the
        // wedge between them is empty.
        if (span <= 0)
            return;
        // A few degrees of arc as four chords: well within a pixel.
        constexpr int Segments = 4;
        QPolygonF wedge;
        wedge << centre_;
        for (int s = 0; s <= Segments; ++s) {
            const double angle = from + span * s / Segments;
            wedge << centre_ + QPointF(halfWidth_ * std::cos(angle), halfHeight_ * std::sin(angle));
        }
        shapes_.SetColor(color);
        shapes_.Polygon(wedge);
    }

private:
    // The ray through the rim point of a whole degree, as the angle of the
    // ellipse's own parameter (screen rows run downward, so it grows
    // clockwise too).
    double RimAngle(int degrees) const
    {
        const double radians = degrees * std::numbers::pi / 180;
        const QPointF rim(width_ / 2 + std::lround(std::sin(radians) * reach_),
                          height_ / 2 - std::lround(std::cos(radians) * reach_));
        const QPointF ray = rim - centre_;
        return std::atan2(ray.y() / halfHeight_, ray.x() / halfWidth_);
    }

    ShapePainter shapes_;
    int width_;
    int height_;
    int reach_;
    double halfWidth_;
    double halfHeight_;
    QPointF centre_;
};

} // namespace

void GradientElliptic(Color start, Color step, EffectImage& a)
{
    if (a.empty()) // a painter on no pixels only complains
        return;
    constexpr int Steps = 155;
    const double w = a.width();
    const double h = a.height();
    double left = -w / 4;
    double top = -h / 4;
    double right = w + w / 4 + 4;
    double bottom = h + h / 4 + 4;
    const double shrinkX = (w / 2 + w / 4) / Steps;
    const double shrinkY = (h / 2 + h / 4) / Steps;
    std::fill(a.pixels().begin(), a.pixels().end(), StepColor(start, step, 0, Steps));
    ShapePainter shapes(a);
    for (int k = 0; k <= Steps; ++k) {
        left += shrinkX;
        top += shrinkY;
        right -= shrinkX;
        bottom -= shrinkY;
        shapes.SetColor(StepColor(start, step, k, Steps));
        shapes.Ellipse(TruncatedBox(left, top, right, bottom));
    }
}

void GradientRectangle(Color start, Color step, EffectImage& a)
{
    constexpr int Steps = 255;
    const double w = a.width();
    const double h = a.height();
    double left = 0;
    double top = 0;
    double right = w + 2;
    double bottom = h + 2;
    const double shrinkX = w / 2 / Steps;
    const double shrinkY = h / 2 / Steps;
    // The first rectangle already starts inside the left and top edges of a
    // wide or high picture; the edge it misses takes its colour.
    std::fill(a.pixels().begin(), a.pixels().end(), StepColor(start, step, 0, Steps));
    for (int k = 0; k <= Steps; ++k) {
        left += shrinkX;
        top += shrinkY;
        right -= shrinkX;
        bottom -= shrinkY;
        FillBox(a, TruncatedBox(left, top, right, bottom), StepColor(start, step, k, Steps));
    }
}

void GradientVerticalCenter(Color start, Color step, EffectImage& a)
{
    if (a.empty())
        return;
    const int n = a.height() / 2;
    for (int k = 0; k <= n; ++k) {
        const Color color = StepColor(start, step, k, n);
        std::fill_n(&a.at(0, k), a.width(), color);
        std::fill_n(&a.at(0, a.height() - 1 - k), a.width(), color);
    }
}

void GradientHorizontalCenter(Color start, Color step, EffectImage& a)
{
    if (a.empty())
        return;
    const int n = a.width() / 2;
    for (int k = 0; k <= n; ++k) {
        const Color color = StepColor(start, step, k, n);
        for (int y = 0; y < a.height(); ++y) {
            a.at(k, y) = color;
            a.at(a.width() - 1 - k, y) = color;
        }
    }
}

void GradientRadial1(Color start, Color step, EffectImage& a)
{
    if (a.empty()) // a painter on no pixels only complains
        return;
    constexpr int Steps = 180;
    std::fill(a.pixels().begin(), a.pixels().end(), StepColor(start, step, 0, Steps));
    WedgePainter wedges(a);
    for (int angle = 0; angle < 360; ++angle) {
        const int k = angle < 180 ? angle : 359 - angle;
        wedges.Wedge(angle, angle + 1, StepColor(start, step, k, Steps));
    }
}

void GradientRadial2(Color start, Color step, EffectImage& a)
{
    if (a.empty()) // a painter on no pixels only complains
        return;
    constexpr int Steps = 90;
    std::fill(a.pixels().begin(), a.pixels().end(), StepColor(start, step, 0, Steps));
    WedgePainter wedges(a);
    for (int angle = 0; angle < 360; ++angle) {
        const int quarter = angle / 90;
        const int k = quarter == 0 ? angle : quarter == 1 ? 179 - angle : quarter == 2 ? angle - 180 : 359 - angle;
        wedges.Wedge(angle, angle + 2, StepColor(start, step, k, Steps));
    }
}

} // namespace qw
