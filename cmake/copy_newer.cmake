# cmake -DSRC=folder -DDST=folder -P copy_newer.cmake
# Copies the files a program keeps beside itself into the installed suite, except where the installed copy is
# newer: a settings file that the user (or the demo disc set-up) wrote is theirs, and a rebuild must not undo it.
file(GLOB_RECURSE _files RELATIVE ${SRC} ${SRC}/*)
foreach(_f ${_files})
    if(NOT EXISTS ${DST}/${_f} OR ${SRC}/${_f} IS_NEWER_THAN ${DST}/${_f})
        get_filename_component(_dir ${DST}/${_f} DIRECTORY)
        file(COPY ${SRC}/${_f} DESTINATION ${_dir})
    endif()
endforeach()
