#include "Examples.h"

// Nothing else may live in this file: a test program that defines its own
// kExamples must not need anything from it.

namespace kalv {

const ExampleTable kExamples{kBuiltInExamples};

}  // namespace kalv
