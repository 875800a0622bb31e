# The screenshot tool: renders the dialogs offscreen into PNG files (scripts/screenshot).
add_executable(vrax_screenshot EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/screenshot.cpp)
target_link_libraries(vrax_screenshot PRIVATE vrax_gui)
target_compile_options(vrax_screenshot PRIVATE ${VRAX_WARNINGS})

# The contact sheets of every picture (scripts/contact-sheet).
add_executable(vrax_contact_sheet EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/contact_sheet.cpp)
target_link_libraries(vrax_contact_sheet PRIVATE vrax_gui)
target_compile_options(vrax_contact_sheet PRIVATE ${VRAX_WARNINGS})
