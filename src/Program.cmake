# The program `zabrel`: the window, or headless with a scripted run.
add_executable(zabrel ${CMAKE_CURRENT_LIST_DIR}/main.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/WindowScriptHost.cpp)
target_include_directories(zabrel PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# At the top of the build folder, where scripts/run.sh and scripts/e2e.sh look for it.
set_target_properties(zabrel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
target_link_libraries(zabrel PRIVATE app_shell platform_script platform_render platform_system platform_text platform_storage platform_net platform_media)
find_package(CLI11 CONFIG QUIET)
if(TARGET CLI11::CLI11)
  target_link_libraries(zabrel PRIVATE CLI11::CLI11)
endif()
target_compile_definitions(zabrel PRIVATE ZB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
