<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Простые утилиты для видео и музыки</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Все права защищены.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Следите за нами в социальных сетях</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Следите за нами в социальных сетях:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Реклама партнёров</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Копировать название</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Копировать URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Открыть в браузере</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Исходный порядок</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Скачать снова</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Скачать снова только неудавшиеся видео</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Вставить URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Открыть папку сохранения</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Сохранить текущий список...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Выбрать отфильтрованные</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Выбрать нескачанные</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Инвертировать выбор</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Не удаётся проверить новую версию. Приложение будет закрыто</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Видео недоступно</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Это видео недоступно</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Название файла</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Открыть видео на YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Скачать весь канал</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Индикатор загрузки</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Показать загруженный файл в папке</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Воспроизвести загруженный файл</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Скачать файл</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Приостановить элемент</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Удалить элемент</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Ошибка загрузки видео</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Формат по умолчанию</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Скачать весь плейлист</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Задать формат по умолчанию</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Гибернация</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Завершение работы</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Система перейдёт в режим гибернации через %1 сек.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Система перейдёт в спящий режим через %1 сек.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Система завершит работу через %1 сек.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Система будет перезагружена через %1 сек.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Неизвестное действие!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Желаемое качество</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Качество видео YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Поиск загрузок</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Закрыть окно плейлиста</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Подождите немного, пока загружается обновление.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Обновление:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Скопируйте ссылку %1 и вставьте её сюда</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Выберите папку загрузок</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>уже есть в списке. Скачать ещё раз?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Это видео может входить в плейлист. Попробовать скачать весь плейлист?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Нет ссылки на видео для скачивания</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Скопируйте ссылку YouTube из браузера и нажмите «Вставить»</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>В буфере обмена нет подходящего URL:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>В списке загрузок нет видео</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Вставить URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Скачать URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Произошла ошибка: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Модуль не найден</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Не удаётся открыть выходной файл</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Не удалось получить сведения о видео</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Требуется вход в YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Видео недоступно</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Видео недоступно в вашей стране</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Видео больше недоступно</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Контент с ограничениями. Подтвердите свой возраст в браузере.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Протокол RTMP не поддерживается</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Неподдерживаемый URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Не удалось определить адрес прокси-сервера</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Не удалось определить адрес узла</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Браузер %1 не найден. Выберите другой браузер в настройках.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Браузер с cookies не найден. Выберите в настройках другой источник.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Неверное имя пользователя или пароль. Вставьте URL ещё раз, чтобы войти.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Текущие задачи занимают около %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Сейчас на целевом диске (%2) недостаточно свободного места.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Снимите отметку с некоторых загрузок или удалите их либо освободите место на целевом диске.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Не удаётся сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Изменения настроек будут потеряны после закрытия программы.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Преобразовать в</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Исходное качество</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Качество Lame Insane 320 кбит/с</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Качество Lame Extreme (~240 кбит/с)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Стандартное качество</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Экономичное (файл меньше)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Наивысшее качество (500 кбит/с)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 кбит/с для старых устройств</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Аудиокнига</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Аудиокнига (маленький файл)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Сменить аккаунт %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Отправьте файл &apos;_logs_to_send&apos; в службу поддержки Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Автозагрузка</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>У вас последняя версия</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Загрузка обновления начнётся через </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Новая версия загружена. Она будет установлена после перезапуска</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ОШИБКА: не удалось загрузить!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Загрузка обновления</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Подождите несколько минут, пока загрузится обновление.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Не удалось сохранить список в %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Получить новую версию</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Не удалось установить обновление.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Не удалось установить обновление при последнем закрытии программы.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n из %1 видео не загрузилось</numerusform>
            <numerusform>%n из %1 видео не загрузились</numerusform>
            <numerusform>%n из %1 видео не загрузились</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Прокси-сервер отклонил имя пользователя или пароль. Проверьте их в настройках.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Вставить URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Вставить список «Смотреть позже»</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>support</source>
        <translation>поддержка</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano в Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Проверить обновление</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Другие бесплатные программы</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Приостановить все</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Продолжить все</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Автозагрузка</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Выключить компьютер по завершении</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Изменить папку загрузок по умолчанию...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Собрать журналы</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Открыть список...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Сохранить список...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Отчёт журнала</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Изменить папку загрузок по умолчанию</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Как пользоваться</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Формат аудио на выходе</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Выберите профиль вывода</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Подождите</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Закрыть обновление</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Область прокрутки</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Поле для перетаскивания URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Перетащите URL сюда</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>или вставьте из буфера обмена</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Определение оптимальной скорости загрузки. Пожалуйста, подождите...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Имя этой папки содержит перевод строки. Выберите другую папку.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Как найти прокси-сервер?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Исходное название на YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Браузер по умолчанию</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Самые свежие cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>из</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>видео</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>свободно на диске</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Название файла</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Вставить URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Смотреть пошаговое руководство</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>видео</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Удобные инструменты на каждый день</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Вышла новая версия!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Получить новую версию</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Спросить позже</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Макс. элементов в плейлисте:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Адаптивный алгоритм для скорости</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Число соединений:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Формат видео по умолчанию:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Язык программы:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Автоматически проверять обновления</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Автозагрузка</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Разрешить загрузку видеопотоков VP9 с YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Автоматически вставлять ссылки из буфера обмена</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Всегда преобразовывать звук в MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Преобразовывать видео для лучшей совместимости</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Не загружать, если файл уже существует</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Сохранять обложки видео</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Сохранять исходные файлы YouTube после преобразования</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Макс. длина имени файла:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Добавлять файлы в новый плейлист iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Перезаписывать, если файл уже существует</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Создавать папку для плейлиста</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Создавать плейлист M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Загружать субтитры</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Системные настройки прокси</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ручная настройка прокси</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Число соединений при работе через прокси:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Показать системные настройки прокси</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Ограничить загрузку 3 потоками, если найден AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Включить звуки</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Выключить компьютер по завершении</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Брать cookies из</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Префикс имени:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Формат имени</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Нумерация</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Исходное название на YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Дата публикации</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Имя автора</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Стандарт разрешения</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Суффикс имени:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (подчёркивание)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (точка)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (запятая)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (дефис)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (пробел)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Отдельная нумерация для каждого плейлиста</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Обратная нумерация</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Заменять ä, ö, ü на ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Автоматически нумеровать треки</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Использовать название с YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Добавлять обложку</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Текущий год в теге «Год»</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Комментарий по умолчанию</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Автоматически дополнять теги</translation>
    </message>
</context>
</TS>
