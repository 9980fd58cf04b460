# The program's icon, app/mainicon.svg, and the one rule that renders it as
# a square PNG, for every build that needs it at some size: the desktop's
# icon theme, the Windows program's .ico, the site's web app manifest.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(KALMUR_ICON_SVG ${PROJECT_SOURCE_DIR}/app/mainicon.svg)

# kalmur_render_icon(PNG SIZE [BACKGROUND]): PNG is the icon drawn SIZE
# pixels square, on BACKGROUND (a colour) where given, else transparent.
function(kalmur_render_icon png size)
  set(background none)
  if(ARGC GREATER 2)
    set(background ${ARGV2})
  endif()
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --background-color ${background}
            --output ${png} ${KALMUR_ICON_SVG}
    DEPENDS ${KALMUR_ICON_SVG}
    COMMENT "Rendering the ${size} pixel icon"
    VERBATIM)
endfunction()
