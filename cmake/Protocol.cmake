# generate_from_protocol(target side FILE...): gives a target the files that wiregen writes for one side.
function(generate_from_protocol target side)
    set(schema ${PROJECT_SOURCE_DIR}/src/wire/protocol.wire)
    set(folder ${PROJECT_BINARY_DIR}/protocol/${side})
    list(TRANSFORM ARGN PREPEND ${folder}/ OUTPUT_VARIABLE files)
    add_custom_command(OUTPUT ${files} COMMAND wiregen ${side} ${schema} ${folder} DEPENDS wiregen ${schema}
                       COMMENT "Generating the protocol's ${side} side")
    target_sources(${target} PRIVATE ${files})
    target_include_directories(${target} PUBLIC ${folder})
endfunction()
