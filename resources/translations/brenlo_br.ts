<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Ferramentas fáceis para vídeo e música</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Siga-nos nas redes sociais</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Siga-nos nas redes sociais:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Anúncios de parceiros</translation>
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
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ordem original</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Baixar novamente apenas os vídeos com falha</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Salvar lista atual...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Selecionar filtrados</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Selecionar não baixados</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverter seleção</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Atualização do programa</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Não foi possível verificar a nova versão. O aplicativo será fechado</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>O vídeo não está disponível</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Este vídeo não está disponível</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Título do arquivo</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Abrir o vídeo no YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Baixar o canal inteiro</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Barra de progresso do download</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Mostrar o arquivo baixado na pasta</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Reproduzir o arquivo baixado</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Baixar arquivo</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Pausar item</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Erro ao baixar o vídeo</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato padrão</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Baixar a playlist inteira</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Definir formato padrão</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernação</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Suspensão</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reinicialização</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Desligamento</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>O sistema vai hibernar em %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>O sistema entrará em suspensão em %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>O sistema será desligado em %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>O sistema será reiniciado em %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Ação desconhecida!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Qualidade desejada</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Qualidade do vídeo do YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Fechar a janela da lista de reprodução</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Aguarde um pouco enquanto a atualização é baixada.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Atualizando:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Copie um link do %1 e cole aqui</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>já está na lista. Deseja baixá-lo novamente?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Este vídeo pode fazer parte de uma lista de reprodução. Deseja tentar baixar a lista de reprodução inteira?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Nenhum link de vídeo para baixar</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Copie o link do YouTube no navegador e clique em Colar</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Nenhuma URL válida na área de transferência:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Nenhum vídeo na lista de downloads</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Baixar URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Ocorreu um erro: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Módulo não encontrado</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Não é possível abrir o arquivo de saída</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Não foi possível obter as informações do vídeo</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>É necessário fazer login no YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>O vídeo não está disponível</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>O vídeo não está disponível no seu país</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>O vídeo não está mais disponível</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Conteúdo restrito. Confirme sua idade no navegador.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>O protocolo RTMP não é suportado</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL não suportada</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Não foi possível resolver o proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Não foi possível resolver o nome do host</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 não foi encontrado. Escolha outro navegador em Opções.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Não há navegador com cookies. Escolha outra origem em Opções.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Usuário ou senha incorretos. Cole a URL novamente para fazer login.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>As tarefas atuais ocupam cerca de %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>No momento não há espaço livre suficiente na unidade de destino (%2).</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Desmarque ou remova alguns downloads, ou libere espaço na unidade de destino.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Não é possível salvar as configurações em %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>As alterações nas configurações serão perdidas quando o programa for fechado.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Erro de conversão</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converter para</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Qualidade original</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Qualidade Lame Insane 320 kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Qualidade Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Qualidade padrão</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Econômica (arquivo menor)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sem perdas</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Qualidade máxima (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s para aparelhos antigos</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiolivro</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Audiolivro (arquivo pequeno)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Trocar conta do %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Envie o arquivo &apos;_logs_to_send&apos; para a equipe de suporte da Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automático</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Sua versão está atualizada</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>O download da atualização começa em </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>A nova versão foi baixada. Ela será instalada depois de reiniciar</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Reiniciar agora?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ERRO: falha no download!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Aguarde alguns minutos até que a atualização seja baixada.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Não foi possível salvar a lista em %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uma nova versão está disponível</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obter a nova versão</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Não foi possível instalar a atualização.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Não foi possível instalar a atualização quando o programa foi fechado pela última vez.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n de %1 vídeos falhou</numerusform>
            <numerusform>%n de %1 vídeos falharam</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>O proxy recusou o nome de usuário ou a senha. Verifique-os em Opções.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Colar a lista Assistir mais tarde</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>support</source>
        <translation>suporte</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano no Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Verificar atualização</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Mais programas gratuitos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Continuar tudo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automático</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Desligar o computador ao terminar</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Alterar a pasta de saída padrão...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Coletar logs</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Abrir pasta de saída</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Abrir lista...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Salvar lista...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Relatório de log</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Alterar a pasta de saída padrão</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Como usar</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Formato de áudio de saída</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Selecionar predefinição de saída</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Fechar atualização</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Área de rolagem</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Campo para soltar URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Solte a URL aqui</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>ou cole da área de transferência</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Detectando a velocidade de download ideal. Aguarde...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>O nome desta pasta contém uma quebra de linha. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Como encontrar um servidor proxy?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Título original do YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navegador padrão</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Cookies mais recentes</translation>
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
        <translation>espaço livre</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Título do arquivo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Veja o guia passo a passo</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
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
        <translation>Lista de reprodução</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Há uma atualização disponível</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Ferramentas práticas para o dia a dia</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>A nova versão chegou!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obter a nova versão</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Perguntar depois</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Máx. de itens em uma playlist:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Algoritmo adaptativo para melhor desempenho</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de conexões:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Formato de vídeo padrão:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Idioma do programa:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automático</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Permitir baixar streams de vídeo VP9 do YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Colar URLs da área de transferência automaticamente</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Sempre converter áudio para MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Converter vídeo para máxima compatibilidade</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Pular o download se o arquivo já existir</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Salvar miniaturas dos vídeos</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Manter os arquivos originais do YouTube após a conversão</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Tamanho máx. do nome:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Adicionar arquivos a uma nova playlist do iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Substituir se o arquivo já existir</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Criar uma nova pasta para a playlist</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Criar playlist M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Baixar legendas</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usar as configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuração manual de proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Número de conexões via proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Mostrar configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Limitar o download a 3 threads se o AVG Accelerator for detectado</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Desligar o computador ao terminar</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Obter cookies de</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Prefixo do nome:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato do nome</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Título original do YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Data do download</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Nome do autor</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Padrão de resolução</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Sufixo do nome:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (sublinhado)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (ponto)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (vírgula)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (hífen)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (espaço)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato da data</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Numeração separada para cada playlist</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Numeração invertida</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Substituir ä, ö, ü por ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numerar faixas automaticamente</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Usar o título do YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Adicionar capa</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Usar o ano atual como tag Ano</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Comentário padrão</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Completar tags automaticamente se possível</translation>
    </message>
</context>
</TS>
