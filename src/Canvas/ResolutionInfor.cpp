/*
 * Supplies the built-in aspect rows, whose match factor falls from 1 at square to 0 at the longest
 * screens.
 */
#include "Canvas/ResolutionInfor.h"

// Rows are filled by position, following the struct's field order.
std::vector<ResolutionInfor> DefaultResolutions() {
  // The iPad row is 683/512 as measured on the device, not 4/3.
  return {
      {"Square Phone", 1.0f, 5, 60, 1.0f},        {"Fold 2 5G Tablet", 1.2488688f, 5, 60, 1.0f},
      {"Ipad", 1.3339844f, 5, 60, 1.0f},          {"Iphone 7", 1.7777778f, 5, 60, 0.5f},
      {"Iphone XS Max", 2.1662223f, 5, 60, 0.3f}, {"Redmi Note 10s", 2.2222223f, 5, 60, 0.2f},
      {"Z Flip 3", 2.4444444f, 5, 60, 0.2f},      {"Fold2 5G Phone", 2.76875f, 5, 60, 0.0f},
      {"Long Phone", 3.0f, 5, 60, 0.0f},
  };
}
