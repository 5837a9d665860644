<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Herramientas sencillas de vídeo y música</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Síguenos en las redes sociales</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Síguenos en las redes sociales:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Anuncios de socios</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Copiar título</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copiar URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Orden original</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Volver a descargar</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Volver a descargar solo los vídeos fallidos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Guardar lista actual...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Seleccionar filtrados</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Seleccionar no descargados</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>No seleccionar ninguno</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertir selección</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Actualización del programa</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>No se puede comprobar la nueva versión. La aplicación se cerrará</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>El vídeo no está disponible</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Este vídeo no está disponible</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Título del archivo</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Abrir el vídeo en YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Descargar el canal completo</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Barra de progreso de la descarga</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Mostrar el archivo descargado en la carpeta</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Reproducir el archivo descargado</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Descargar archivo</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Pausar elemento</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Quitar elemento</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Error al descargar el vídeo</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predeterminado</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Descargar la lista completa</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Establecer formato predeterminado</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernación</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Suspensión</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>El sistema entrará en hibernación en %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>El sistema entrará en suspensión en %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>El sistema se apagará en %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>El sistema se reiniciará en %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>¡Acción desconocida!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Calidad deseada</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Calidad de vídeo de YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Buscar descargas</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Cerrar la ventana de la lista de reproducción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Espere un momento mientras se descarga la actualización.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Actualizando:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Copie un enlace de %1 y péguelo aquí</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>ya está en la lista. ¿Quiere descargarlo de nuevo?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Este vídeo puede formar parte de una lista de reproducción. ¿Quiere intentar descargar la lista de reproducción completa?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>No hay ningún enlace de vídeo para descargar</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Copie el enlace de YouTube desde el navegador y haga clic en Pegar</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>No hay ninguna URL válida en el portapapeles:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>No hay ningún vídeo en la lista de descargas</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Descargar URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Se ha producido un error: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>No se encontró el módulo</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>No se puede abrir el archivo de salida</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>No se pudo obtener la información del vídeo</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Es necesario iniciar sesión en YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>El vídeo no está disponible</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>El vídeo no está disponible en tu país</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>El vídeo ya no está disponible</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Contenido restringido. Verifica tu edad en el navegador.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>El protocolo RTMP no es compatible</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL no compatible</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>No se pudo resolver el proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>No se pudo resolver el nombre del host</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>No se encontró %1. Elija otro navegador en Opciones.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>No hay ningún navegador con cookies. Elija otra fuente en Opciones.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Usuario o contraseña incorrectos. Vuelve a pegar la URL para iniciar sesión.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Las tareas actuales ocupan unos %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>No hay suficiente espacio libre en la unidad de destino (%2) en este momento.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Desmarca o quita algunas descargas, o libera espacio en la unidad de destino.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>No se puede guardar la configuración en %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Los cambios en la configuración se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Calidad original</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Calidad Lame Insane 320 kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Calidad Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Calidad estándar</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Económica (archivo más pequeño)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Máxima calidad (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s para dispositivos antiguos</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiolibro</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Audiolibro (archivo pequeño)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Cambiar cuenta de %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Envíe el archivo &apos;_logs_to_send&apos; al equipo de soporte de Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Descarga automática</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Su versión está actualizada</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>La descarga de la actualización empieza en </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Se ha descargado la nueva versión. Se instalará al reiniciar</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ERROR: ¡la descarga ha fallado!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Espere unos minutos hasta que se descargue la actualización.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>No se pudo guardar la lista en %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obtener la nueva versión</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>No se pudo instalar la actualización.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>No se pudo instalar la actualización la última vez que se cerró el programa.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>Falló %n de %1 vídeos</numerusform>
            <numerusform>Fallaron %n de %1 vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>El proxy rechazó el usuario o la contraseña. Compruébelos en Opciones.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Pegar la lista Ver más tarde</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>support</source>
        <translation>soporte</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano en Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Más software gratuito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Reanudar todo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Descarga automática</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Apagar el equipo al terminar</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Cambiar carpeta de salida predeterminada...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Recopilar registros</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Abrir carpeta de salida</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Abrir lista...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Guardar lista...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Informe de registro</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Cambiar carpeta de salida predeterminada</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Formato de audio de salida</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Seleccionar ajuste de salida</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Cerrar actualización</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Área de desplazamiento</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Campo para soltar URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Suelte la URL aquí</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>o péguela desde el portapapeles</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Detectando la velocidad de descarga óptima. Espera, por favor...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>El nombre de esta carpeta contiene un salto de línea. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>¿Cómo encontrar un servidor proxy?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Título original de YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navegador predeterminado</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Cookies más recientes</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>vídeos</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>espacio libre</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Título del archivo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Ver la guía paso a paso</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>vídeos</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Hay una actualización disponible</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Herramientas prácticas para cada día</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>¡Ya está aquí la nueva versión!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obtener la nueva versión</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Preguntar más tarde</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Máx. elementos por lista:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Algoritmo adaptativo para mejor rendimiento</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Formato de vídeo predeterminado:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Idioma del programa:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Descarga automática</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Permitir descargar secuencias de vídeo VP9 de YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Pegar automáticamente URL del portapapeles</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Convertir siempre el audio a MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Convertir el vídeo para máxima compatibilidad</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Omitir la descarga si el archivo ya existe</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Guardar miniaturas de vídeo</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Conservar los archivos originales de YouTube tras la conversión</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Longitud máx. del nombre:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Añadir los archivos a una nueva lista de iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Sobrescribir si el archivo ya existe</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Crear una carpeta nueva para la lista</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Crear lista M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Descargar subtítulos</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuración manual del proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Número de conexiones a través de proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Mostrar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Limitar la descarga a 3 hilos si se detecta AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activar sonidos</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Apagar el equipo al terminar</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Obtener cookies de</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Prefijo del nombre:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato del nombre</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Título original de YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Fecha de descarga</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Nombre del autor</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Resolución estándar</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Sufijo del nombre:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (guion bajo)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (coma)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (guion)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (espacio)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Numeración aparte para cada lista</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Numeración inversa</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Sustituir ä, ö, ü por ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numerar pistas automáticamente</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Usar el título de YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Añadir carátula</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Usar el año actual como etiqueta Año</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Comentario predeterminado</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Completar etiquetas automáticamente si es posible</translation>
    </message>
</context>
</TS>
