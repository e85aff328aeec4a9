#pragma once

namespace tutor {

// Where the page lies in a window, in device pixels.
struct PageFit {
  double scale = 1;  // Device pixels per page unit.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The page as large as the window allows, centred on whole pixels.
PageFit FitPage(int window_width, int window_height);
// The page's own size at a scale, in whole device pixels.
PageFit PageAtScale(double scale);

}  // namespace tutor
