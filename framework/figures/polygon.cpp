#include "framework/figures/polygon.h"

#include "framework/text/characters.h"
#include "platform/runtime_error.h"

namespace tutor {
namespace {

std::string LabelText(const Polygon& polygon, std::size_t index) {
  if (const char* first_letter = std::get_if<char>(&polygon.labels)) {
    return Encode(static_cast<unsigned char>(*first_letter) + index);
  }
  const auto& texts = std::get<VertexTexts>(polygon.labels);
  return index < texts.size() ? texts[index] : "";
}

FigureLabel LabelOf(const Polygon& polygon, std::size_t index) {
  FigureLabel label{.text = LabelText(polygon, index), .colour = polygon.label_colour};
  if (index == 0) {
    label.nudge = polygon.first_label_nudge;
    label.style = polygon.first_label_style;
  }
  return label;
}

}  // namespace

void DrawPolygon(Screen& screen, const Polygon& polygon) {
  const std::size_t count = polygon.vertices.size();
  if (count == 0 || count > kMostVertices) {
    throw RuntimeError(Fault::kBadIndex);
  }
  const auto vertex = [&](std::size_t index) { return polygon.vertices[index % count]; };

  const ScopedPenWidth pen(screen.platform, polygon.pen);
  for (std::size_t i = 0; i < count; ++i) {
    screen.platform.PaintLine({vertex(i), vertex(i + 1), polygon.colour});
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (const FigureLabel label = LabelOf(polygon, i); !label.text.empty()) {
      const Angle inner{vertex(i), vertex(i + 1), vertex(i + 2)};
      DrawAngleLabel(screen, inner.Reversed(), polygon.label_distance, label);
    }
  }
}

}  // namespace tutor
