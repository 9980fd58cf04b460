# Writes the page: the template TEMPLATE with the style sheet STYLE and the
# start script SCRIPT written into it, to OUTPUT.
#   cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DOUTPUT=... -P make-page.cmake
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
string(STRIP "${style}" style)
string(STRIP "${script}" script)
string(REPLACE "@PAGE_STYLE@" "${style}" page "${page}")
string(REPLACE "@START_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
