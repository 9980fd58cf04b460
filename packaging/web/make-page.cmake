# Writes the page: the template TEMPLATE with the style sheet STYLE, the
# controls' script CONTROLS, the start script SCRIPT and the window's
# elements FORM (written by page_form) put in, and the digest of the
# program's files PROGRAM (a list: kalmur.js and kalmur.wasm), which the
# page asks for them with, to OUTPUT.
#   cmake -DTEMPLATE=... -DSTYLE=... -DCONTROLS=... -DSCRIPT=... -DFORM=... -DPROGRAM=...
#         -DOUTPUT=... -P make-page.cmake
cmake_minimum_required(VERSION 3.25)  # @NAME@ in a text is no variable
file(READ ${TEMPLATE} page)
foreach(part STYLE CONTROLS SCRIPT FORM)
  file(READ ${${part}} text)
  string(STRIP "${text}" ${part}_TEXT)
endforeach()
string(REPLACE "@PAGE_STYLE@" "${STYLE_TEXT}" page "${page}")
string(REPLACE "@CONTROLS_SCRIPT@" "${CONTROLS_TEXT}" page "${page}")
string(REPLACE "@START_SCRIPT@" "${SCRIPT_TEXT}" page "${page}")
string(REPLACE "@FORM@" "${FORM_TEXT}" page "${page}")
# Sixteen hex digits: as many as the service worker's cache name has.
set(digests "")
foreach(file ${PROGRAM})
  file(SHA256 ${file} digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 program_digest "${digests}")
string(SUBSTRING ${program_digest} 0 16 program_digest)
string(REPLACE "@PROGRAM_DIGEST@" "${program_digest}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
