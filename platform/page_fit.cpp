#include "platform/page_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/coordinates.h"

namespace tutor {

PageFit PageAtScale(double scale) {
  return {.scale = scale,
          .width = static_cast<int>(std::lround(kVisiblePage.width * scale)),
          .height = static_cast<int>(std::lround(kVisiblePage.height * scale))};
}

PageFit FitPage(int window_width, int window_height) {
  PageFit fit = PageAtScale(std::min(window_width / double{kVisiblePage.width},
                                     window_height / double{kVisiblePage.height}));
  fit.width = std::min(fit.width, window_width);
  fit.height = std::min(fit.height, window_height);
  fit.left = (window_width - fit.width) / 2;
  fit.top = (window_height - fit.height) / 2;
  return fit;
}

}  // namespace tutor
