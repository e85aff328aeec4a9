#include "tests/support/painting_json.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tutor {
namespace {

// A value in JSON's spelling.
struct Json {
  Json(bool truth) : text(truth ? "true" : "false") {}
  Json(int number) : text(std::to_string(number)) {}
  Json(Colour colour) : Json(static_cast<int>(colour)) {}
  Json(std::optional<Colour> fill) : text(fill ? Json(*fill).text : "null") {}
  Json(const char* words) : Json(std::string(words)) {}

  Json(float number) {
    std::array<char, 64> digits{};
    // Adding 0 turns -0 into 0.
    std::to_chars(digits.begin(), digits.end(), number + 0.0F, std::chars_format::fixed);
    text = digits.data();
  }

  Json(const std::string& words) : text("\"") {
    for (const char byte : words) {
      if (static_cast<unsigned char>(byte) < ' ') {
        std::array<char, 8> escape{};
        std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned char>(byte));
        text += escape.data();
      } else {
        text += byte == '"' || byte == '\\' ? std::string{'\\', byte} : std::string{byte};
      }
    }
    text += '"';
  }

  Json(const std::vector<Point>& points) {
    for (const Point point : points) {
      text += (text.empty() ? "[[" : ",[") + Json(point.x).text + ',' + Json(point.y).text + ']';
    }
    text += ']';
  }

  std::string text;
};

std::string Object(const char* op, std::initializer_list<std::pair<const char*, Json>> members) {
  std::string object = "{\"op\":" + Json(op).text;
  for (const auto& [name, value] : members) {
    object += ',' + Json(name).text + ':' + value.text;
  }
  return object + '}';
}

// clang-format off
std::string Describe(const Text& text, const Painting& painting) {
  constexpr std::array kFaces{"gothic", "serif", "symbol"};
  const Font& font = painting.font;
  return Object("text", {{"x", text.at.x}, {"y", text.at.y},
                         {"across", text.magnification.across}, {"down", text.magnification.down},
                         {"size", font.size}, {"face", kFaces.at(static_cast<int>(font.face))},
                         {"bold", font.bold}, {"italic", font.italic},
                         {"colour", text.colour}, {"text", text.text}});
}

std::string Describe(const Line& line, const Painting& painting) {
  return Object("line", {{"x1", line.from.x}, {"y1", line.from.y},
                         {"x2", line.to.x}, {"y2", line.to.y},
                         {"colour", line.colour}, {"pen", painting.pen}});
}

std::string Describe(const Box& box, const Painting& painting) {
  return Object("box", {{"x1", box.rect.from.x}, {"y1", box.rect.from.y},
                        {"x2", box.rect.to.x}, {"y2", box.rect.to.y},
                        {"colour", box.colour}, {"fill", box.fill}, {"pen", painting.pen}});
}

std::string Describe(const Circle& circle, const Painting& painting) {
  return Object("circle", {{"x", circle.centre.x}, {"y", circle.centre.y},
                           {"radius", circle.radius}, {"from", circle.from}, {"to", circle.to},
                           {"colour", circle.colour}, {"fill", circle.fill}, {"pen", painting.pen}});
}

std::string Describe(const Polyline& polyline, const Painting& painting) {
  return Object("polyline", {{"points", polyline.points}, {"colour", polyline.colour},
                             {"fill", polyline.fill}, {"pen", painting.pen}});
}
// clang-format on

std::string Describe(Blackout /*blackout*/, const Painting& /*painting*/) {
  return Object("clear", {});
}

}  // namespace

std::string ToJson(const Painting& painting) {
  return std::visit([&](const auto& shape) { return Describe(shape, painting); }, painting.shape);
}

}  // namespace tutor
