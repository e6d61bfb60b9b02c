/*
 * Defines the document's constructor and destructor out of line, both defaulted.
 */
#include "core/scenery_model.h"

namespace vmk {

SceneryModelClass::SceneryModelClass() = default;
SceneryModelClass::~SceneryModelClass() = default;

} // namespace vmk
