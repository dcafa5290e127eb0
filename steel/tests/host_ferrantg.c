/* A host that knows only libFerrantG.so and its header: opens the IPE 300 of
 * the standard profile database given as the first argument, queries it and
 * closes it.  Exit code 0 when every answer is right. */
#include <stdio.h>
#include <string.h>

#include "FerrantG.h"

static int failures = 0;

static void expect(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "host_ferrantg: %s\n", what);
    ++failures;
  }
}

int main(int argc, char** argv) {
  char text[FRT_LAST_ERROR_SIZE];
  FRT_ResBuckling buckling;
  int handle;

  if (argc < 2) {
    fprintf(stderr, "usage: host_ferrantg <standard profile database>\n");
    return 2;
  }
  handle = FRT_hStart(argv[1], "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (handle == 0) {
    FRT_hGetLastError(text);
    fprintf(stderr, "host_ferrantg: FRT_hStart failed: %s\n", text);
    return 1;
  }
  expect(FRT_hGetProfTyp(handle) == 138, "IPE 300 is a doubly symmetric I-section (138)");
  expect(FRT_hGetProfTypFei(handle) == 6, "its code in the second family is 6");
  expect(FRT_hGetIndexPro(handle) > 0, "it works on a profile");
  expect(FRT_iGetProfTyp(handle) == 0, "an h handle is unknown to the i family");
  expect(FRT_hSetBLines(handle, 'b', 'c') == 1, "curve letters are set");
  expect(FRT_hGetLastError(text) == 1 && strcmp(text, "NoError in function:  C1Ferrant::") == 0,
         "no error is pending");

  FRT_ResBucklingClear(&buckling);
  expect(buckling.Knicklinie_y == ' ' && buckling.utl == 0.0, "a cleared buckling record");

  expect(FRT_iClose(handle) == 0, "the i family cannot close it");
  expect(FRT_hClose(handle) == 1, "closed");
  expect(FRT_hClose(handle) == 0, "closed only once");
  return failures == 0 ? 0 : 1;
}
