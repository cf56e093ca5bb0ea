# Run by CPack after it has installed the package's files into its staging folder: every file
# and folder gets the time SOURCE_DATE_EPOCH gives, so that the package holds no time of the
# build and two builds of the same sources give the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
foreach(stage ${CPACK_TEMPORARY_INSTALL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY})
    if(IS_DIRECTORY ${stage})
        execute_process(
            COMMAND find ${stage} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
