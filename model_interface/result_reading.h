// Lookups in module documents that the result readers and the writers share.
#pragma once

#include <string>
#include <string_view>

#include "ZQDOMU.h"

namespace ZQ_TEKTRA_Interface {

// The root's "progname" followed by its "modulename" ("VELKS2"); "" for a
// document without root.
std::string GetDocumentProgramId(ZQDOM_HDOC doc);

// The element at a path below the root ("result\Extremals"): the first child
// of each part's name, descending; a final '\' is ignored.  Null when the
// document has no root or a part is missing.
ZQDOM_HELEM FindElementByPath(ZQDOM_HDOC doc, std::string_view path);

// The first child whose string "title" equals the text; null for a null
// element, an empty text or no such child.
ZQDOM_HELEM FindChildByTitle(ZQDOM_HELEM elem, std::string_view title);

}  // namespace ZQ_TEKTRA_Interface
