// A model's identity: a new model for a file, or a module document opened.
#include <cstring>
#include <string>

#include "ZQ_TEKTRA_Interface.h"
#include "model_document.h"
#include "text_field.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// A file name that does not fit modelName would be cut and the document saved
// elsewhere.
void RequireFileName(const char* fileName, const char16_t* nullPointer, const char16_t* illegal) {
  RequirePointer(fileName, nullPointer);
  if (::strnlen(fileName, sizeof ZQ_Model::modelName) == sizeof ZQ_Model::modelName) Throw(3, illegal);
}

void StartModel(ZQ_Model& m, const char* fileName, int material, int componentKind, int system, bool flag5,
                bool flag6, bool flag7, bool zAxisTopDown, bool empty) {
  m.bEmptyModel = empty;
  CopyText(m.modelName, fileName);
  m.iMaterial = material;
  m.iComponentKind = componentKind;
  m.iSystem = system;
  m.iModuleFlag1 = flag5 ? 1 : 0;
  m.bModuleFlag2 = flag6;
  m.bModuleFlag3 = flag7;
  m.bZAxisTopDown = zAxisTopDown;
}

}  // namespace

void ZQ_Model::SetNewModelFromAD(const char* fileName, int material, int componentKind, int system, bool flag5,
                                 bool flag6, bool flag7, bool zAxisTopDown) {
  RequireFileName(fileName, u"null pointer in SetNewModelFromAD", u"illegal fileName in SetNewModelFromAD");
  StartModel(*this, fileName, material, componentKind, system, flag5, flag6, flag7, zAxisTopDown, false);
}

void ZQ_Model::SetNewEmptyModel(const char* fileName, int material, int componentKind, int system, bool flag5,
                                bool flag6, bool flag7, bool zAxisTopDown) {
  RequireFileName(fileName, u"null pointer in SetNewEmptyModel", u"illegal fileName in SetNewEmptyModel");
  StartModel(*this, fileName, material, componentKind, system, flag5, flag6, flag7, zAxisTopDown, true);
}

void ZQ_Model::OpenModel(const char* fileName) {
  RequireFileName(fileName, u"null pointer in OpenModel", u"illegal fileName in OpenModel");
  const ZQDOM_HDOC doc = OpenDocumentAt(fileName);
  if (doc == nullptr) Throw(2, u"Model not found in OpenModel()");
  CopyText(modelName, fileName);
  // A handle already here is left open: a copy of this model may hold it.
  hDoc = doc;
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  std::string code = "ZQ-";
  code += ZQDOM_GetString(root, "progname");
  code += '/';
  code += ZQDOM_GetString(root, "modulename");
  CopyText(selectedModul, code.c_str());
}

void ZQ_Model::SaveModel() { ZQDOM_SaveDoc(hDoc); }

}  // namespace ZQ_TEKTRA_Interface
