// A host in C++ of the installed libZQ_TEKTRA_Interface.so on the installed
// sample installation ($ZQ_REGISTRY_FILE, $ZQ_DRIVE_ROOT): the modules the
// suite offers for a continuous steel beam.  Exit code 0 when S2, S3 and S4
// are offered and one of them fits best.
#include <cstdio>
#include <cstring>
#include <memory>

#include "ZQ_TEKTRA_Interface.h"

using namespace ZQ_TEKTRA_Interface;

int main() {
  constexpr int kSteel = 1, kBeam = 3, kContinuous = 2;
  auto model = std::make_unique<ZQ_Model>();
  try {
    model->SetNewModelFromAD("C:\\Projekte\\Host.zqx", kSteel, kBeam, kContinuous, false, false, false, true);
    auto offered = std::make_unique<SModulInfos[]>(100);
    const int n = model->GetAllRelevantModuls(offered.get());
    int steelBeams = 0;
    for (int i = 0; i < n; ++i) {
      std::printf("%s %s\n", offered[i].szModul, offered[i].szProgName);
      if (std::strncmp(offered[i].szModul, "ZQ-VELK/S", 9) == 0) ++steelBeams;
    }
    SModulInfos best;
    const bool found = model->GetRelevantModule(&best) == 1;
    if (found) std::printf("best: %s\n", best.szModul);
    return steelBeams == 3 && found ? 0 : 1;
  } catch (const ZQ_TEKTRA_Exception& e) {
    std::fprintf(stderr, "model_host: error %d\n", e.GetErrorCode());
    return 1;
  }
}
