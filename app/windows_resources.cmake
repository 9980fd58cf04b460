# The resources of kalmur.exe: MAINICON drawn from mainicon.svg at build
# time at 16, 24, 32, 48 and 256 pixels (the largest kept as PNG inside the
# .ico), TFORM1 from ui/main_window.form, the version and the manifest (both
# naming the project's version, debian/changelog's).
include(KalmurIcon)
find_program(ICOTOOL icotool REQUIRED)

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icon)
set(KALMUR_ICON_FILE ${icon_dir}/mainicon.ico)
set(icon_pngs)
foreach(size 16 24 32 48 256)
  set(png ${icon_dir}/mainicon-${size}.png)
  kalmur_render_icon(${png} ${size})
  list(APPEND icon_pngs ${png})
endforeach()
list(POP_BACK icon_pngs large_png)
add_custom_command(OUTPUT ${KALMUR_ICON_FILE}
  COMMAND ${ICOTOOL} -c -o ${KALMUR_ICON_FILE} ${icon_pngs} --raw=${large_png}
  DEPENDS ${icon_pngs} ${large_png} VERBATIM)

set(KALMUR_FORM_FILE ${PROJECT_SOURCE_DIR}/ui/main_window.form)
set(KALMUR_MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/kalmur.manifest)
configure_file(kalmur.manifest.in ${KALMUR_MANIFEST_FILE} @ONLY)
set(KALMUR_RESOURCE_FILE ${CMAKE_CURRENT_BINARY_DIR}/kalmur.rc)
configure_file(kalmur.rc.in ${KALMUR_RESOURCE_FILE} @ONLY)
set_source_files_properties(${KALMUR_RESOURCE_FILE} PROPERTIES
  OBJECT_DEPENDS "${KALMUR_ICON_FILE};${KALMUR_FORM_FILE};${KALMUR_MANIFEST_FILE}")
