<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Uma página própria com seu apelido e logotipo. Quem escrever para ela chega a você em Conversas, e você responde como a empresa.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Excluir esta página?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Nova página de empresa</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Escolher um logotipo</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Remover logotipo</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Toque no círculo para adicionar um logotipo</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>O link deixa de abrir na hora. O apelido continua seu por 30 dias.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Não foi possível ler esta imagem.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Não é possível ler imagens deste tipo. Escolha uma imagem JPEG ou PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Esta imagem é grande demais para ser lida. Salve-a como JPEG e escolha-a novamente.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Adicionar página</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Sobre mim</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Sobre a empresa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Adicionar projeto</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Adicionar trabalho</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Cidade ou país</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Criar página</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Concluído: a página em 12 idiomas</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Encontrar pelo apelido no app</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>O Google e outros buscadores vão encontrar a página</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Letras latinas, dígitos e _, de 5 a 32 caracteres, começa com uma letra. Você pode mudar o apelido: o endereço antigo leva ao novo por mais 30 dias.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Mensagens de desconhecidos</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Ninguém consegue abri-la pelo link</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Só pelo apelido exato: o KIRUN não tem listas de pessoas</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Abra qualquer idioma e veja como as pessoas a veem:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>Código QR da página</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Endereço da página</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>A página está desativada</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>A página está publicada</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Serviços · até 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Mostrar nos buscadores</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Habilidades · até 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Alguns idiomas não foram traduzidos. Vamos tentar de novo no próximo salvamento.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Há alterações não salvas</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Elas vão para Pedidos até você responder</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Traduzindo para 11 idiomas…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Desative e ela some na hora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Traduzimos nós mesmos para os outros 11 idiomas</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>O que a empresa faz</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Quem eu sou, em uma linha</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Quem pode me encontrar</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>inválido</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>em uso</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>até 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>até 5 páginas</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>seu apelido</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ livre</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Basta colar um link do seu app na App Store ou no Google Play: nome, ícone e capturas de tela aparecem sozinhos.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Link: App Store, Google Play ou site</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Segundo link, por ex. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
</TS>
