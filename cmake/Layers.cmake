# starvellium_layer(<target> [USES <target>...] [PRIVATE <library>...])
#
# Makes the current folder, with all that lies below it, one static library. Its headers are included by their path
# from the repository's root ("KxMobile/UI/LabelFX.h"). That root is never on an include path: each layer publishes a
# folder holding one link, to itself, so an include from a layer that is not in USES does not compile.
function(starvellium_layer target)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(includeRoot ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includeRoot}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includeRoot}/${folder} SYMBOLIC)

    # A Main.cpp belongs to the folder's program, not to its library.
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")

    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${includeRoot})
        target_link_libraries(${target} INTERFACE Sanitizers ${ARG_USES})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${includeRoot})
    target_link_libraries(${target} PUBLIC Sanitizers ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(starvellium_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
