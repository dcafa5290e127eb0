// The module documents of a model, reached by the paths hosts give: 8-bit
// Windows-form texts ("C:\Projekte\Halle.zqx"), drive paths below the drive
// root of the platform layer.
#pragma once

#include <string_view>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// The document at the path; null when it cannot be opened.
ZQDOM_HDOC OpenDocumentAt(std::string_view path);

// Saves the document under the path; false when nothing was saved.
bool SaveDocumentAt(ZQDOM_HDOC doc, std::string_view path);

// The model's document for reading results: while hDoc is null, the model
// file is opened into it, and it stays open.  Null when it cannot be opened.
ZQDOM_HDOC ResultDocument(ZQ_Model& model);

}  // namespace ZQ_TEKTRA_Interface
