/* ZQDOMU: the document library.
 *
 * A document is a tree of named elements.  Each element has a name, ordered
 * typed attributes (string, int, double, binary, stored file) and children in
 * insertion order.  Module documents, templates, program-info files and
 * material databases are read and written through these operations.
 *
 * Handles are opaque: the library looks them up in its own tables and never
 * dereferences them; a handle is never reused.  Null means "none".  Every
 * operation is harmless on a null handle, on a deleted element and on an
 * element of a closed document: lookups and additions give null, reads give
 * "", 0, 0.0 or length 0, saves, closes, deletions and sets do nothing and
 * return 0 (1 on success).
 *
 * Texts (names, values, paths) are Windows-1252 bytes.  A `const char*`
 * result is never null ("" for nothing); it belongs to the library and stays
 * valid until the calling thread's next call of this library.
 *
 * Calls on different documents from different threads are safe.
 *
 * Reading across types: a set replaces value and type.  GetString gives a
 * string as it is and an int or double as decimal text (binary values give
 * "").  GetInt parses a string and truncates a double (0 when the value has
 * no int: not a number, out of range).  GetDouble parses a string.  A stored
 * file reads as binary.
 *
 * File form: UTF-8 XML, <zqdoc format="1"> holding one root <e n="NAME">.
 * Saves are atomic: the old file stays when a save fails.  A save through a
 * symbolic link writes the file the link names and keeps the link; a file
 * whose owner has no write permission (the read-only attribute) is not
 * replaced (0).  Paths from a share or a device ("\\server\x",
 * "//server/x", "\\?\...") open and save nothing.
 *
 * A save puts a new file under the name.  A replaced file's mode is kept
 * exactly, and its owner and group where the saving user may give them: root
 * keeps both, another user the group where he belongs to it; otherwise the
 * new file is the saving user's, with his group (a user who may write
 * another user's file of mode 0666 takes it over).  A new file is the
 * saving user's, mode 0666 less the umask.  Other hard links of a replaced
 * file keep its old content, and a program that holds it open goes on
 * reading the old content.
 */
#ifndef ZQDOMU_H
#define ZQDOMU_H

#ifdef __cplusplus
extern "C" {
#endif

#ifndef ZQDOM_HDOC_DECLARED
#define ZQDOM_HDOC_DECLARED
typedef struct ZQDOM_DOC_* ZQDOM_HDOC;
#endif
typedef struct ZQDOM_ELEM_* ZQDOM_HELEM;

/* Documents.  OpenDoc gives null for a missing, unreadable or malformed file
 * (including one with a DOCTYPE).  GetCompleteFileName gives the path of the
 * last successful open or save-as, as it was given. */
ZQDOM_HDOC ZQDOM_OpenDoc(const char* path);
int ZQDOM_SaveDoc(ZQDOM_HDOC doc);
int ZQDOM_SaveDocAs(ZQDOM_HDOC doc, const char* path);
int ZQDOM_CloseDoc(ZQDOM_HDOC doc);
const char* ZQDOM_GetCompleteFileName(ZQDOM_HDOC doc);
ZQDOM_HELEM ZQDOM_GetRootElement(ZQDOM_HDOC doc);

/* Navigation.  The Next forms take the current sibling and give the next
 * sibling that matches; null at the end. */
ZQDOM_HELEM ZQDOM_FindFirstChild(ZQDOM_HELEM elem, const char* name);
ZQDOM_HELEM ZQDOM_FindNextChild(ZQDOM_HELEM elem, const char* name);
ZQDOM_HELEM ZQDOM_GetFirstChild(ZQDOM_HELEM elem);
ZQDOM_HELEM ZQDOM_GetNextChild(ZQDOM_HELEM elem);
ZQDOM_HELEM ZQDOM_GetParentElement(ZQDOM_HELEM elem);
const char* ZQDOM_GetElementName(ZQDOM_HELEM elem);
/* A child (next sibling) whose attribute `attr` reads as the text `text`. */
ZQDOM_HELEM ZQDOM_FindFirstChildWithAttr(ZQDOM_HELEM elem, const char* attr,
                                         const char* text);
ZQDOM_HELEM ZQDOM_FindNextChildWithAttr(ZQDOM_HELEM elem, const char* attr,
                                        const char* text);

/* Structure.  AddChildElement appends after the existing children.
 * DeleteElement removes the element with its subtree (their handles become
 * stale); the root cannot be deleted (0). */
ZQDOM_HELEM ZQDOM_AddChildElement(ZQDOM_HELEM elem, const char* name);
int ZQDOM_DeleteElement(ZQDOM_HELEM elem);

/* Reading attributes; a missing attribute gives "", 0, 0.0, length 0. */
const char* ZQDOM_GetString(ZQDOM_HELEM elem, const char* attr);
int ZQDOM_GetInt(ZQDOM_HELEM elem, const char* attr);
double ZQDOM_GetDouble(ZQDOM_HELEM elem, const char* attr);
int ZQDOM_GetBinDataLength(ZQDOM_HELEM elem, const char* attr);
/* Copies a binary value (or stored file) into `buffer` of `capacity` bytes
 * and returns the number of bytes copied; -1, copying nothing, when the value
 * does not fit.  0 for a missing or non-binary attribute. */
int ZQDOM_GetBinData(ZQDOM_HELEM elem, const char* attr, void* buffer, int capacity);

/* Writing attributes: each creates the attribute or replaces its value and
 * type, keeping its place among the attributes. */
int ZQDOM_SetString(ZQDOM_HELEM elem, const char* attr, const char* value);
int ZQDOM_SetInt(ZQDOM_HELEM elem, const char* attr, int value);
int ZQDOM_SetDouble(ZQDOM_HELEM elem, const char* attr, double value);
/* `flag` is 1 by convention; the bytes are stored as they are. */
int ZQDOM_SetBinData(ZQDOM_HELEM elem, const char* attr, int length, const void* data,
                     int flag);
/* Sets an int on the element at `path` below the root ("input\\system": the
 * first child of each name, descending).  Creates nothing: 0 when an element
 * of the path is missing.  An empty path names the root. */
int ZQDOM_SetIntByPath(ZQDOM_HDOC doc, const char* path, const char* attr, int value);
/* Stores the content of the file at `path`, with its name, in the attribute;
 * 0 (attribute unchanged) when the file cannot be read.  `flag` as above. */
int ZQDOM_StoreFileInAttr(ZQDOM_HELEM elem, const char* attr, const char* path, int flag);

#ifdef __cplusplus
}
#endif

#endif /* ZQDOMU_H */
