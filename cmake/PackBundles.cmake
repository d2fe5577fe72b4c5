# Packs the locations' resources into the zip files that the game reads when asset packs are switched on.
# Usage: cmake -DRESOURCES=<folder> -DOUTPUT=<folder> -P PackBundles.cmake

file(READ "${RESOURCES}/Templates/Packs/Loader.xml" loader)

function(read_list attribute result)
    if(NOT loader MATCHES "${attribute}=\"([^\"]*)\"")
        message(FATAL_ERROR "Templates/Packs/Loader.xml has no ${attribute}")
    endif()
    string(REGEX MATCHALL "[^, \n]+" entries "${CMAKE_MATCH_1}")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()

# Writes one bundle from the files that match the patterns, unless it is newer than all of them.
function(pack name)
    list(TRANSFORM ARGN PREPEND "${RESOURCES}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files RELATIVE "${RESOURCES}" ${patterns})
    if(NOT files)
        message(FATAL_ERROR "Nothing to put into the bundle ${name}: no ${ARGN}")
    endif()
    foreach(file IN LISTS files ITEMS Templates/Packs/Loader.xml)
        if("${RESOURCES}/${file}" IS_NEWER_THAN "${OUTPUT}/${name}.zip")
            execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${OUTPUT}/${name}.part" --format=zip ${files}
                WORKING_DIRECTORY "${RESOURCES}" COMMAND_ERROR_IS_FATAL ANY)
            file(RENAME "${OUTPUT}/${name}.part" "${OUTPUT}/${name}.zip")
            break()
        endif()
    endforeach()
endfunction()

# Each pack of the list takes the next folder; the scenes named like those folders share one bundle.
macro(pack_list attribute scenes_bundle)
    read_list(${attribute} packs)
    list(REMOVE_ITEM packs ${scenes_bundle})
    set(scenes "")
    foreach(name IN LISTS packs)
        list(POP_FRONT folders folder)
        pack(${name} "Images/${folder}/*" "Levels/${folder}.xml")
        list(APPEND scenes "Scenes/${folder}.xml")
    endforeach()
    if(scenes)
        pack(${scenes_bundle} ${scenes})
    endif()
endmacro()

file(MAKE_DIRECTORY "${OUTPUT}")
read_list(foldersList folders)
pack_list(installtimeAssetPackNameList scenes)
pack_list(ondemandAssetPackNameList scenes_ondemand)
