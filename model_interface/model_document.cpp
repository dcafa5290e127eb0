/*
 * Opens and saves documents through ZQDOM, copying each path first because a string_view need not
 * be null-terminated; ResultDocument tries again after a failed open.
 */
#include "model_document.h"

#include <string>

#include "text_field.h"

namespace ZQ_TEKTRA_Interface {

ZQDOM_HDOC OpenDocumentAt(std::string_view path) { return ZQDOM_OpenDoc(std::string(path).c_str()); }

bool SaveDocumentAt(ZQDOM_HDOC doc, std::string_view path) {
  return ZQDOM_SaveDocAs(doc, std::string(path).c_str()) == 1;
}

ZQDOM_HDOC ResultDocument(ZQ_Model& m) {
  if (m.hDoc == nullptr) m.hDoc = OpenDocumentAt(FieldText(m.modelName));
  return m.hDoc;
}

}  // namespace ZQ_TEKTRA_Interface
