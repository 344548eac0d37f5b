# The product, libstarvellium.so: every layer, whole, behind its JNI entry points.

# starvellium_jni_library(<target> <source>...)
function(starvellium_jni_library target)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/JniExports.map)
    add_library(${target} SHARED ${ARGN})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX LINK_DEPENDS ${exports})
    # Its threads and exit handlers must outlive an attempt of the virtual machine to unload it.
    target_link_options(${target} PRIVATE LINKER:--version-script=${exports} LINKER:-z,nodelete)
    if(NOT STARVELLIUM_SANITIZE)
        # A sanitizer's runtime is left for the program to supply.
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

starvellium_jni_library(starvellium $<TARGET_OBJECTS:Classes>)
target_link_libraries(starvellium PRIVATE Classes)
foreach(layer Vaskor Engine Kx2Common KxNetwork Kx2UserClient Kx1on2 KxPlatform KxUI KxCommon KxLobby)
    set_property(TARGET starvellium PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
endforeach()
