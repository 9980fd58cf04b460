# Writes the page: the template TEMPLATE with the style sheet STYLE, the
# controls' script CONTROLS, the start script SCRIPT and the window's
# elements FORM (written by page_form) put in, to OUTPUT.
#   cmake -DTEMPLATE=... -DSTYLE=... -DCONTROLS=... -DSCRIPT=... -DFORM=... -DOUTPUT=...
#         -P make-page.cmake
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
file(WRITE ${OUTPUT} "${page}")
