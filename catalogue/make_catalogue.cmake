# Compiles make_catalogue, the one reader of programs.txt, with the build
# machine's compiler, when it is missing or older than any of its files.
# Included by CMakeLists.txt while configuring; demo.sh runs it as a script
# before any build, to read the catalogue:
#   cmake -D tool=PATH -D compiler=c++ -P catalogue/make_catalogue.cmake
# The library: the reader and its checks, the notation for input, and the
# writers; make_catalogue.cpp is the command line over it.
set(DEMO_CATALOGUE_SOURCES catalogue.cpp input.cpp sources.cpp text.cpp documents.cpp build_files.cpp site.cpp)
set(DEMO_CATALOGUE_HEADERS catalogue.h input.h text.h documents.h build_files.h site.h)
list(TRANSFORM DEMO_CATALOGUE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM DEMO_CATALOGUE_HEADERS PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
set(DEMO_MAKE_CATALOGUE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/make_catalogue.cpp ${DEMO_CATALOGUE_SOURCES})

function(compile_make_catalogue tool compiler)
    set(stale TRUE)
    if(EXISTS ${tool})
        set(stale FALSE)
        foreach(file ${DEMO_MAKE_CATALOGUE_SOURCES} ${DEMO_CATALOGUE_HEADERS})
            if(${file} IS_NEWER_THAN ${tool})
                set(stale TRUE)
            endif()
        endforeach()
    endif()
    if(NOT stale)
        return()
    endif()
    get_filename_component(folder ${tool} DIRECTORY)
    set(objects_folder ${folder}/make_catalogue_objects)
    file(MAKE_DIRECTORY ${objects_folder})
    # Each file is compiled on its own, through the launcher the builds
    # compile through (ccache, from tools/builds.sh), from the tool's folder,
    # so that every build folder and every clone after the first takes the
    # objects from ccache's cache.
    set(launcher $ENV{CMAKE_CXX_COMPILER_LAUNCHER})
    set(objects)
    foreach(source ${DEMO_MAKE_CATALOGUE_SOURCES})
        get_filename_component(name ${source} NAME_WE)
        set(object ${objects_folder}/${name}.o)
        list(APPEND objects ${object})
        execute_process(COMMAND ${launcher} ${compiler} -std=c++20 -O2 -Wall -Wextra -c ${source} -o ${object}
                        WORKING_DIRECTORY ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
        if(NOT status EQUAL 0)
            break()
        endif()
    endforeach()
    if(status EQUAL 0)
        execute_process(COMMAND ${compiler} ${objects} -o ${tool}
                        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    endif()
    if(NOT status EQUAL 0)
        file(REMOVE ${tool})
        message(FATAL_ERROR "Compiling make_catalogue with ${compiler} failed:\n${log}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    compile_make_catalogue(${tool} ${compiler})
endif()
