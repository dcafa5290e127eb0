#include "model_document.h"

#include <optional>
#include <string>

#include "paths.h"
#include "text_field.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {

namespace {

// The document library takes 8-bit paths of this system.
std::optional<std::string> Mapped(std::optional<std::string> native) {
  if (native) *native = platform::Utf8ToCp1252(*native);
  return native;
}

}  // namespace

ZQDOM_HDOC OpenDocumentAt(std::string_view path) {
  const std::optional<std::string> native = Mapped(platform::MapPathForRead(platform::Cp1252ToUtf8(path)));
  return native ? ZQDOM_OpenDoc(native->c_str()) : nullptr;
}

bool SaveDocumentAt(ZQDOM_HDOC doc, std::string_view path) {
  const std::optional<std::string> native = Mapped(platform::MapPath(platform::Cp1252ToUtf8(path)));
  return native && ZQDOM_SaveDocAs(doc, native->c_str()) == 1;
}

ZQDOM_HDOC ResultDocument(ZQ_Model& m) {
  if (m.hDoc == nullptr) m.hDoc = OpenDocumentAt(FieldText(m.modelName));
  return m.hDoc;
}

}  // namespace ZQ_TEKTRA_Interface
