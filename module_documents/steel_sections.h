// Steel cross-sections through the cross-section library: every profile is
// generated, centred and calculated there, stored in the user's database
// (folder "\Hubvane") and in a project database that becomes the
// cross-section project file next to the model file, embedded in the
// module document.
#pragma once

#include <string>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// The two databases of one input finishing, opened at construction and
// closed at the latest at destruction.
class SteelDatabases {
 public:
  SteelDatabases();
  ~SteelDatabases();
  SteelDatabases(const SteelDatabases&) = delete;
  SteelDatabases& operator=(const SteelDatabases&) = delete;

  // Saves both databases, closes them and embeds the project file in the
  // document: at the root's "dataFile" and at each of the `count` section
  // elements.  When the project file could not be saved (a file of that
  // name the save refused is left as it is) nothing is embedded and code 2
  // naming the file is thrown.  0 for a missing document or root.
  int SaveAndEmbed(const ZQ_Model& model, int count, const std::string& joined_id);

  int user = -1;     // the user's cross-section database ("userProfil")
  int project = -1;  // the new project database

 private:
  void Close();
};

// The section's profile and values onto the element; false, writing and
// storing nothing, when the library cannot generate and calculate it.
bool WriteSteelProfile(ZQDOM_HELEM element, const SCrossSectionSteel& section,
                       const std::string& joined_id, int user_db, int project_db);

}  // namespace ZQ_TEKTRA_Interface
