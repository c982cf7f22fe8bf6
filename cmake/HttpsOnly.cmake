# A non-development build talks to the service and to every outside host over https only, as the
# phone platform's transport security does: the sign-in sends the password hash, the phone number
# and the token, so an address setting that is not https stops the configuration. Also runs as a
# script: cmake -DBREVAN_BASE_URL=... [-D...] -P cmake/HttpsOnly.cmake
set(BREVAN_ADDRESS_SETTINGS
  BREVAN_BASE_URL BREVAN_MAP_SERVICE_URL BREVAN_MAP_TILE_URL BREVAN_OSS_ENDPOINT BREVAN_OSS_HOST
  BREVAN_WECHAT_API_URL BREVAN_WEIBO_API_URL BREVAN_WEATHER_PAGE_URL BREVAN_WEATHER_PAGE_EN_URL
  BREVAN_TRANSLATION_PAGE_URL BREVAN_TRANSLATION_PAGE_EN_URL BREVAN_CHAT_PAGE_URL
  BREVAN_CHAT_PAGE_EN_URL BREVAN_OFFICIAL_APP_URL BREVAN_APP_STORE_LOOKUP_URL
  BREVAN_APP_STORE_WEB_URL)

function(brevan_require_https)
  set(refused "")
  foreach(name IN LISTS BREVAN_ADDRESS_SETTINGS)
    if(DEFINED ${name} AND NOT "${${name}}" MATCHES "^[Hh][Tt][Tt][Pp][Ss]://[^/?#]+")
      string(APPEND refused "\n  ${name} = \"${${name}}\"")
    endif()
  endforeach()
  if(refused)
    message(FATAL_ERROR "A build with BREVAN_DEVELOPMENT_BUILD=OFF takes https addresses only "
                        "(it would send the password hash, phone number and token in clear "
                        "otherwise); set these to https addresses:${refused}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  brevan_require_https()
endif()
