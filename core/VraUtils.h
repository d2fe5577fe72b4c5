#pragma once

#include <string_view>

// The game's log. It may be used before the application controller exists.
namespace fennow::VraUtils {

/// Printed in development builds only.
void VraDebugOut(std::string_view message);
/// Printed in development builds; always left as a breadcrumb for crash reports.
void VraDebugWarning(std::string_view message);
/// Always printed and left as a breadcrumb.
void VraDebugError(std::string_view message);

} // namespace fennow::VraUtils
