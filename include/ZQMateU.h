/* ZQMateU: the suite's material databases.
 *
 * The standard database (ZQMateStandard.zqx) and the user database
 * (ZQMateUser.zqx) live in the folder "mate" of the installation folder that
 * the registry names (HKEY_CURRENT_USER\software\Quarvel\StartSys,
 * "QuarvelInstallDir").  Each is a document of the document library (ZQDOMU):
 * below the top element, categories, groups and norms told apart by their
 * "Name", and below a norm the grades as "Objekt" elements with "Name",
 * "Prioritaet" (position in the grade list, as text) and "Eigenschaft" rows.
 *
 * An open gives the top element of a document of its own, to be read with
 * the document library's operations; null when the installation folder or
 * the file cannot be had.  ZQMATE_Close takes that element and closes its
 * document (1); null or an element no open gave does nothing (0).
 * Safe to call from several threads.
 */
#ifndef ZQMATEU_H
#define ZQMATEU_H

#include "ZQDOMU.h"

#ifdef __cplusplus
extern "C" {
#endif

ZQDOM_HELEM ZQMATE_OpenStandard(void);
ZQDOM_HELEM ZQMATE_OpenUser(void);
int ZQMATE_Close(ZQDOM_HELEM root);

#ifdef __cplusplus
}
#endif

#endif /* ZQMATEU_H */
