// The result documents written for the tests (fixtures/result_documents.txt)
// and models that read them.
#pragma once

#include <memory>
#include <string>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "scratch.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {

inline std::string ResultDocumentPath(const std::string& file) { return std::string(RESULT_DOCUMENTS_DIR "/") + file; }

// The fixture's document under another program id (progname + modulename),
// saved in the running test's own folder; its path.
inline std::string Relabelled(const std::string& fixture, const char* progname, const char* modulename) {
  const std::string file = (OwnFolder() / (std::string(progname) + modulename + ".zqx")).string();
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(ResultDocumentPath(fixture).c_str());
  ZQDOM_SetString(ZQDOM_GetRootElement(doc), "progname", progname);
  ZQDOM_SetString(ZQDOM_GetRootElement(doc), "modulename", modulename);
  EXPECT_EQ(ZQDOM_SaveDocAs(doc, file.c_str()), 1) << file;
  ZQDOM_CloseDoc(doc);
  return file;
}

// A model of the module whose results the file holds; it closes the
// document the readers opened.
struct ResultModel {
  std::unique_ptr<ZQ_Model> m = std::make_unique<ZQ_Model>();

  explicit ResultModel(const std::string& file, const char* modul = "") {
    CopyText(m->modelName, ResultDocumentPath(file).c_str());
    CopyText(m->selectedModul, modul);
  }
  ~ResultModel() { ZQDOM_CloseDoc(m->hDoc); }
  ZQ_Model* operator->() { return m.get(); }
};

}  // namespace ZQ_TEKTRA_Interface
