-- The process log. The database numbers its entries.
CREATE TABLE gn_dloge (
    act_usua varchar(8) NOT NULL, act_hora timestamp NOT NULL, act_esta char(1) NOT NULL,
    cod_empr smallint NOT NULL, rmt_logp integer NOT NULL,
    cod_usua char(8) NOT NULL, cod_prog char(8) NOT NULL, fec_proc timestamp NOT NULL,
    rmt_erro integer PRIMARY KEY AUTOINCREMENT,
    rmt_thrd integer NOT NULL,
    txt_erro text
);
CREATE INDEX gn_dloge_process ON gn_dloge (cod_empr, rmt_logp);
