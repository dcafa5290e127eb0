// The document file: UTF-8 XML.
//
//   <zqdoc format="1">
//   <e n="NAME">                      one root element
//     <s n="a">text</s>               string, content verbatim
//     <i n="a">-7</i>                 int
//     <d n="a">0.1</d>                double (exact shortest form, nan, inf)
//     <b n="a">base64</b>             binary
//     <f n="a" file="x.jqz">base64</f>  stored file
//     <e n="CHILD">...</e>            children in order
//   </e>
//   </zqdoc>
//
// Texts are Windows-1252 in memory and UTF-8 in the file.  What an XML
// parser would normalise is written as a character reference (CR in content;
// tab, LF, CR in names).  A text holding other C0 controls, which XML cannot
// carry, is written in base64 with a marker: n64="..." for a name,
// file64="..." for a file name, enc="base64" for a string value.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "document.h"

namespace zqdom {

// Null for malformed input, a DOCTYPE (so no entity can expand), an empty
// text, another root element or anything outside the form above.
std::unique_ptr<Document> ParseDocument(std::string_view utf8);

std::string WriteDocument(const Document& document);

}  // namespace zqdom
