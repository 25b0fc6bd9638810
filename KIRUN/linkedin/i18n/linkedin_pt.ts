<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Meus contatos do LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Guarde toda a sua rede do LinkedIn: nomes, empresas, cargos e e-mails. Grátis, sem limites, e só você a vê.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Salvando seus contatos…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Excluir todos os contatos do LinkedIn do KIRUN?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Já no KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Convidar para o KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nada encontrado</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>No LinkedIn abra «Obter uma cópia dos seus dados», escolha «Conexões» e solicite o arquivo.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Abrir o LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>O LinkedIn envia um link por e-mail em poucos minutos. Baixe o arquivo em Arquivos.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Escolha aqui o arquivo ou o Connections.csv. O KIRUN guarda nomes, empresas, cargos e e-mails.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Escolher o arquivo</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escrever</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Só você vê esta lista. A partir de 1 de dezembro de 2026 a exportação do LinkedIn deixa de incluir empresa, cargo e e-mail.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Isto não é a exportação do LinkedIn. Escolha o arquivo que o LinkedIn enviou ou o Connections.csv dele.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Este arquivo do LinkedIn ainda não tem contatos. O LinkedIn os envia num segundo e-mail, geralmente em um dia: escolha esse arquivo.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>O arquivo é grande demais. Abra-o em Arquivos e escolha o Connections.csv dele.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Envios demais hoje. Tente novamente amanhã.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Exportação do LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabela CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Contatos do LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Salvos no KIRUN: %n</numerusform>
            <numerusform>Salvos no KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>De %n deles só o KIRUN ainda tem a empresa, o cargo ou o e-mail.</numerusform>
            <numerusform>De %n deles só o KIRUN ainda tem a empresa, o cargo ou o e-mail.</numerusform>
        </translation>
    </message>
</context>
</TS>
